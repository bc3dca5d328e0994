"""Every creature under the name of its template."""
from drawings.enemies import desert, dungeons, ember, gaits, marsh, meadow, snow

TURNING = {"1000_rat": meadow.rat, "1001_bat": meadow.bat, "1002_snake": meadow.snake}
COMMON = {
    "1003_slime": meadow.slime,
    "1004_scorpion": desert.scorpion,
    "1005_cactus": desert.cactus,
    "1006_mummy": desert.mummy,
    "1007_beetle": desert.beetle,
    "1008_penguin": snow.penguin,
    "1009_snowman": snow.snowman,
    "1010_wolf": snow.wolf,
    "1011_toadstool": marsh.toadstool,
    "1012_frog": marsh.frog,
    "1013_ghost": marsh.ghost,
    "1014_moth": marsh.moth,
    "1015_imp": ember.imp,
    "1016_skeleton": ember.skeleton,
    "1017_golem": ember.golem,
}
BOSSES = {
    "2000_boss_ogre": meadow.ogre,
    "2001_boss_slime": meadow.slime_king,
    "2002_boss_pharaoh": desert.pharaoh,
    "2003_boss_sandworm": desert.sandworm,
    "2004_boss_yeti": snow.yeti,
    "2005_boss_owl": snow.owl,
    "2006_boss_toad": marsh.toad,
    "2007_boss_treant": marsh.treant,
    "2008_boss_dragon": ember.dragon,
    "2009_boss_snuffer": ember.snuffer,
    "3000_boss_mimic": dungeons.mimic,
    "3001_boss_pigeon": dungeons.pigeon,
    "3002_boss_guardian": dungeons.guardian,
}


def files():
    creatures = {
        f"{name}_{facing}": draw(facing)
        for name, draw in TURNING.items() for facing in gaits.LUNGES
    }
    creatures.update({name: draw() for name, draw in COMMON.items()})
    creatures.update({f"{name}_front": draw() for name, draw in BOSSES.items()})
    for name, creature in creatures.items():
        yield f"Art/Actors/{name}.svg", creature.figure()
    for name, creature in {creature.rig: creature for creature in creatures.values()}.items():
        yield f"Rigs/{name}.json", gaits.rig(creature.gait, creature.facing)
