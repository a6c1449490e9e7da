#!/usr/bin/env python3
"""Writes the alert sound (gui/sounds/alert.wav): two short rising tones,
loud enough over a cattle race, soft at the edges so nothing clicks.

    tools/make-alert-sound.py gui/sounds/alert.wav
"""
import math
import struct
import sys
import wave

RATE = 22050


def tone(freq, seconds, volume=0.6, fade=0.01):
    n = int(RATE * seconds)
    edge = int(RATE * fade)
    out = []
    for i in range(n):
        gain = min(1.0, i / edge, (n - 1 - i) / edge)
        # A little of the octave makes it cut through noise.
        s = math.sin(2 * math.pi * freq * i / RATE) + 0.3 * math.sin(4 * math.pi * freq * i / RATE)
        out.append(int(32767 * volume * gain * s / 1.3))
    return out


def silence(seconds):
    return [0] * int(RATE * seconds)


samples = tone(880, 0.12) + silence(0.05) + tone(1320, 0.18)
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(RATE)
    w.writeframes(b"".join(struct.pack("<h", s) for s in samples))
