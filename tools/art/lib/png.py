"""Reads and writes 8-bit RGB and RGBA PNG files with nothing but zlib, for textures and previews."""

import struct
import zlib

import numpy as np


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def encode(pixels):
    """`pixels` is an (h, w, 3 or 4) uint8 array; returns the bytes of a PNG file."""
    pixels = np.ascontiguousarray(pixels, dtype=np.uint8)
    height, width, channels = pixels.shape
    colour_type = {3: 2, 4: 6}[channels]
    raw = np.zeros((height, width * channels + 1), np.uint8)  # Filter 0 on every row.
    raw[:, 1:] = pixels.reshape(height, width * channels)
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(raw.tobytes(), 9)) +
            _chunk(b"IEND", b""))


def write(path, pixels):
    with open(path, "wb") as out:
        out.write(encode(pixels))


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode(data):
    """The pixels of a non-interlaced 8-bit RGB or RGBA PNG, as an (h, w, 4) uint8 array."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, width, height, colour_type = 8, b"", 0, 0, 0
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and interlace == 0 and colour_type in (2, 6)
        elif kind == b"IDAT":
            idat += body
    channels = 3 if colour_type == 2 else 4
    raw = np.frombuffer(zlib.decompress(idat), np.uint8).reshape(height, width * channels + 1)
    out = np.zeros((height, width * channels), np.int32)
    for y in range(height):
        kind, row = raw[y, 0], raw[y, 1:].astype(np.int32)
        above = out[y - 1] if y else np.zeros_like(row)
        if kind == 0:
            out[y] = row
        elif kind == 2:
            out[y] = (row + above) & 255
        else:  # Filters 1, 3 and 4 depend on the pixel to the left: done byte by byte.
            line = np.zeros_like(row)
            for i in range(len(row)):
                left = line[i - channels] if i >= channels else 0
                corner = above[i - channels] if i >= channels else 0
                if kind == 1:
                    line[i] = (row[i] + left) & 255
                elif kind == 3:
                    line[i] = (row[i] + (left + above[i]) // 2) & 255
                else:
                    line[i] = (row[i] + _paeth(left, above[i], corner)) & 255
            out[y] = line
    pixels = out.astype(np.uint8).reshape(height, width, channels)
    if channels == 3:
        pixels = np.concatenate([pixels, np.full((height, width, 1), 255, np.uint8)], axis=2)
    return pixels


def read(path):
    with open(path, "rb") as source:
        return decode(source.read())
