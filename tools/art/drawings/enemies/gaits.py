"""How the creatures move. A rig is a gait together with the direction in which it strikes."""
import json

LUNGES = {"side": (16, 0), "front": (0, 16), "back": (0, -14)}
HEAVY = ("brute", "strut", "boxer")


def keys(length, *values):
    """The values, evenly spaced over `length` seconds."""
    return [[round(length * index / (len(values) - 1), 3), value]
            for index, value in enumerate(values)]


def loop(length, **parts):
    """Each track lists its poses once; the loop returns to the first."""
    return {
        "length": length,
        "loop": True,
        "tracks": {
            name: {channel: keys(length, *poses, poses[0])
                   for channel, poses in tracks.items()}
            for name, tracks in parts.items()
        }
    }


def flapping(beats, angle=26):
    return {"wing_a": {"rot": (angle, -angle) * beats}, "wing_b": {"rot": (-angle, angle) * beats}}


def idle(gait):
    if gait == "flyer":
        return loop(1.0, body={"y": (0, -5)}, tail={"rot": (-6, 6)}, **flapping(2, 20))
    return loop(1.4, body={
        "sy": (1, 1.05),
        "sx": (1, 0.98)
    }, head={"y": (0, 1.5)}, tail={"rot": (-6, 6)}, arm={"rot": (0, -5)}, arm_back={"rot": (0, 5)},
                **flapping(1, 5))


def walk(length, lift, sway):
    return loop(length, body={
        "y": (0, -lift, 0, -lift),
        "rot": (-sway, sway)
    }, leg_a={
        "y": (0, -lift - 2, 0, 0),
        "rot": (16, -16)
    }, leg_b={
        "y": (0, 0, 0, -lift - 2),
        "rot": (-16, 16)
    }, head={"rot": (sway, -sway)}, arm={"rot": (10, -10)}, arm_back={"rot": (-12, 12)},
                tail={"rot": (-12, 12)}, **flapping(1, 12))


def move(gait):
    if gait == "flyer":
        return loop(0.7, body={"y": (2, -7)}, tail={"rot": (-12, 12)}, **flapping(2))
    if gait == "hopper":
        return loop(
            0.7, shadow={"sx": (1, 0.9, 0.75, 0.9, 1)}, head={"y": (3, 2, -3, -3, 2)}, body={
                "y": (0, -10, -17, -8, 0),
                "sy": (0.8, 1.14, 1.04, 1.06, 0.9),
                "sx": (1.16, 0.9, 0.97, 0.96, 1.08)
            })
    if gait == "slither":
        return loop(0.8, body={
            "sx": (1.1, 0.92),
            "sy": (0.96, 1.05)
        }, head={
            "rot": (7, -7),
            "x": (2, -2)
        }, tail={"rot": (-18, 18)})
    return {"scurry": walk(0.32, 2, 2), "walker": walk(0.6, 3, 5)}.get(gait) or walk(0.95, 4, 3)


def strike(gait, facing):
    """Rest, wind up, hold, hit, follow through, rest."""
    length = 0.9 if gait in HEAVY else 0.6
    times = [round(length * share, 3) for share in (0, 0.35, 0.45, 0.56, 0.7, 1)]

    def swing(back, hit, rest=0):
        return [list(key) for key in zip(times, (rest, back, back, hit, hit, rest))]

    x, y = LUNGES[facing]
    lean = 12 if facing == "side" else 4
    reach = {"y": swing(-22, 30), "sx": swing(0.9, 1.3, 1), "sy": swing(0.9, 1.3, 1)}
    return {
        "length": length,
        "next": "idle",
        "events": [[times[3], "atk"], [length, "AttackEnd"]],
        "tracks": {
            "body": {
                "x": swing(-x / 2, x),
                "y": swing(-y / 2, y),
                "rot": swing(-lean, lean),
                "sy": swing(1.1, 0.9, 1),
                "sx": swing(0.94, 1.1, 1)
            },
            "head": {
                "rot": swing(-10, 12)
            },
            "tail": {
                "rot": swing(-20, 38)
            },
            "arm": reach if gait == "boxer" else {
                "rot": swing(-55, 70)
            },
            "arm_back": {
                "rot": swing(35, -20)
            },
            "wing_a": {
                "rot": swing(40, -30)
            },
            "wing_b": {
                "rot": swing(-40, 30)
            }
        }
    }


def strutting():
    """A walker of paths turns by its clips, and passes the time in three ways."""
    turned = move("strut")
    turned["tracks"]["body"]["sx"] = [[0, -1]]
    pastimes = (move("strut"), loop(1.2, head={
        "y": (0, 16, 2, 16, 0),
        "rot": (0, 20, 4, 20, 0)
    }), loop(1.2, body={"y": (0, -12, 0)}, **flapping(3)))
    return {
        "move_Left": move("strut"),
        "move_Right": turned,
        **{
            f"move_{index}": {
                **clip, "events": [[clip["length"], "AnimationEvent_RandomIdle"]]
            }
            for index, clip in enumerate(pastimes, 1)
        }
    }


def boxing():
    """A boxer leads with either fist."""
    left, right = ({
        **strike("boxer", "front"), "next": f"idle_{side}"
    } for side in ("Left", "Right"))
    fists = right["tracks"]
    fists["arm"], fists["arm_back"] = fists["arm_back"], fists["arm"]
    return {
        "atk_Left": left,
        "atk_Right": right,
        "idle_Left": idle("boxer"),
        "idle_Right": idle("boxer")
    }


def rig(gait, facing):
    clips = {
        "idle": idle(gait),
        "move": move(gait),
        "atk": strike(gait, facing),
        **{
            "strut": strutting,
            "boxer": boxing
        }.get(gait, dict)()
    }
    rows = (f'  "{name}": {json.dumps(clip)}' for name, clip in clips.items())
    return '{"clips": {\n' + ",\n".join(rows) + "\n}}\n"
