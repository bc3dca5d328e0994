"""A small synthesiser. A sound is a numpy array of samples; times are seconds, pitches hertz."""
import numpy as np

RATE = 44100
_chance = np.random.default_rng(1)


def reseed(name):
    """Gives each sound noise of its own that stays the same from run to run."""
    global _chance
    _chance = np.random.default_rng(list(name.encode()))


def pitch(name):
    """"A4" is 440; "C#5" and "Bb3" work too."""
    step = "C D EF G A B".index(name[0]) + name.count("#") - name[1:].count("b")
    return 440 * 2 ** ((step - 9) / 12 + int(name[-1]) - 4)


def times(length):
    return np.arange(int(length * RATE)) / RATE


def fall(length, attack=0.003, speed=5):
    """A quick rise and an exponential fall that ends at exactly zero."""
    t = times(length)
    return np.minimum(t / attack, 1) * np.exp(-speed * t / length) * (1 - (t / length) ** 6)


def swell(length, peak=0.5):
    return np.sin(np.interp(times(length) / length, [0, peak, 1], [0, np.pi / 2, np.pi])) ** 2


def tone(start, end, length, partials=(1,), wobble=0, wobble_rate=7):
    """A glide from one pitch to another; `partials` are the strengths of its harmonics."""
    t = times(length)
    frequency = start * (end / start) ** (t / length)
    frequency *= 1 + wobble * np.sin(2 * np.pi * wobble_rate * t)
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(strength * np.sin(phase * n) for n, strength in enumerate(partials, 1))


def noise(start, end, length, width=0.5):
    """Noise in a band that glides from one pitch to another; `width` is in octaves."""
    t = times(length)
    centre = np.log2(start * (end / start) ** (t / length))
    spectrum = np.fft.rfft(_chance.standard_normal(len(t)))
    octaves = np.log2(np.fft.rfftfreq(len(t), 1 / RATE) + 1)
    result = np.zeros(len(t))
    for band in np.arange(centre.min() - 0.25, centre.max() + 0.5, 0.25):
        samples = np.fft.irfft(spectrum * np.exp(-(((octaves - band) / width) ** 2)), len(t))
        result += samples / samples.std() * np.maximum(0, 1 - abs(centre - band) / 0.25)
    return result * 0.4


def mix(*layers):
    """Each layer is a sound, or (start, sound)."""
    placed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    result = np.zeros(max(int(start * RATE) + len(sound) for start, sound in placed))
    for start, sound in placed:
        result[int(start * RATE):][:len(sound)] += sound
    return result


def run(instrument, notes, gap, length):
    """Plays the notes one after another; a gap of 0 makes a chord."""
    return mix(*((index * gap, instrument(pitch(name), length))
                 for index, name in enumerate(notes.split())))


def repeat(make, count, gap, fade=0.9):
    return mix(*((index * gap, make() * fade ** index) for index in range(count)))


def echo(sound, gap=0.09, fade=0.3):
    return repeat(lambda: sound, 4, gap, fade)


def ring(frequency, length, ratios):
    return sum(tone(frequency * ratio, frequency * ratio, length) * fall(length, 0.002, 4 + 3 * n)
               / (1 + n) for n, ratio in enumerate(ratios) if frequency * ratio < RATE / 2)


def bell(frequency, length):
    return ring(frequency, length, (1, 2, 3.01, 4.2))


def glass(frequency, length):
    return ring(frequency, length, (1, 2.76, 5.4))


def steel(frequency, length):
    return ring(frequency, length, (1, 1.48, 2.31, 3.17, 4.6))


def wood(frequency, length):
    return ring(frequency, length, (1, 3.9))


def pluck(frequency, length):
    return ring(frequency, length, (1, 2, 3, 4, 5, 6, 7))


def brass(frequency, length):
    voice = tone(frequency * 0.99, frequency, length, (1, 0.7, 0.5, 0.35, 0.2, 0.1), 0.004, 6)
    return voice * fall(length, 0.025, 1.5) * 0.6


def choir(frequency, length):
    voices = (tone(frequency * detune, frequency * detune, length, (1, 0.3, 0.15), 0.006, 5)
              for detune in (0.995, 1.005))
    return sum(voices) * swell(length, 0.3) * 0.5


def thump(frequency, length):
    return tone(frequency * 2.2, frequency * 0.6, length, (1, 0.25)) * fall(length)


def whoosh(start, end, length, peak=0.4):
    return noise(start, end, length) * swell(length, peak)


def crack(frequency, length):
    return noise(frequency, frequency / 2, length, 1) * fall(length, 0.001, 7)


def boom(frequency, length):
    rumble = noise(frequency * 14, frequency * 1.5, length, 1) * fall(length)
    return np.tanh(mix(thump(frequency, length * 0.7), rumble) * 1.4)


def zap(start, end, length):
    return tone(start, end, length, (1, 0, 0.3, 0, 0.12), 0.04, 55) * fall(length, 0.004, 3)


def growl(start, end, length):
    return tone(start, end, length, (1, 0.8, 0.7, 0.6, 0.4, 0.3, 0.2), 0.12, 31) * swell(length, 0.2)
