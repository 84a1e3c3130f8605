"""Packs baked sprites into atlas pages, and writes textures."""

import json

from PIL import Image, ImageFilter

from render_svg import ArtError

# The smaller levels that a texture is also written at, for smaller screens: the ending of their files' names, and how
# many of the full level's pixels each of their pixels takes across and up. The engine takes the smallest that its
# screen magnifies by a tenth at most.
LEVELS = {".half": 2, ".third": 3}
# A size that every level divides. The spot of each sprite on a page, with its margins, lies on it, as do its pixels'
# first row and column and the cuts of a trimmed sprite: each level's pixels then begin where the sprite does, as if it
# had been shrunk alone.
GRID = 6
# The widest texture that every GPU takes, on the grid.
PAGE_WIDTH = 4096 // GRID * GRID
# Pixels round each sprite that repeat its edge, so that the GPU's bilinear filter reads nothing else at any level. The
# widest reach is at a third: the pixel just beyond a sprite's edge, which it reads there, is shrunk from the full
# level's pixels up to 5 beyond the edge.
MARGIN = GRID
# Clear pixels kept round a trimmed sprite: as far as shrinking to a third spreads what shows.
TRIM_BORDER = 3


def is_opaque(image):
    return image.getchannel("A").getextrema()[0] == 255


def bleed(image):
    """Gives clear pixels the colour of what is near them, which filtering would otherwise darken."""
    alpha = image.getchannel("A")
    if is_opaque(image):
        return image
    solid = image.copy()
    solid.putalpha(alpha.point(lambda value: 255 if value else 0))
    spread = solid.convert("RGBa").filter(ImageFilter.BoxBlur(2)).convert("RGBA")
    result = Image.composite(image, spread, solid.getchannel("A"))
    result.putalpha(alpha)
    return result


def with_margin(image):
    width, height = image.size
    result = Image.new("RGBA", (width + 2 * MARGIN, height + 2 * MARGIN))
    result.paste(image, (MARGIN, MARGIN))
    for source, target in ((MARGIN, 0), (MARGIN + width - 1, MARGIN + width)):
        result.paste(result.crop((source, 0, source + 1, result.height)).resize((MARGIN, result.height)), (target, 0))
    for source, target in ((MARGIN, 0), (MARGIN + height - 1, MARGIN + height)):
        result.paste(result.crop((0, source, result.width, source + 1)).resize((result.width, MARGIN)), (0, target))
    return result


def on_grid(number):
    return -(-number // GRID) * GRID


def trim(image):
    """Cuts the clear margins off a bled image, keeping TRIM_BORDER clear pixels round what shows, so that filtering
    sees what it saw before. Cuts on the left and at the top lie on the grid, so that the smaller levels keep their
    pixels' phase. Gives the image and the part of the whole that it is, as fractions: left, top, right, bottom."""
    box = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    left, top = (max(0, side - TRIM_BORDER) // GRID * GRID for side in box[:2])
    right, bottom = min(image.width, box[2] + TRIM_BORDER), min(image.height, box[3] + TRIM_BORDER)
    fractions = [left / image.width, top / image.height, right / image.width, bottom / image.height]
    return image.crop((left, top, right, bottom)), fractions


def pack(images, page_height, trimmed):
    """Shelves the images, tallest first, those named in `trimmed` without their clear margins. Gives the pages, each
    with the spots of its sprites as boxes of pixels, and each image's page, texture coordinates and the part of it
    that is kept."""
    images = {name: bleed(image) for name, image in images.items()}
    kept = {name: [0, 0, 1, 1] for name in images}
    for name in trimmed:
        images[name], kept[name] = trim(images[name])
    # A page is as wide as its widest shelf: a page of few sprites fills one shelf, seldom all of it.
    spots, heights, widths = {}, [], []
    x, y = PAGE_WIDTH, page_height
    for name, image in sorted(images.items(), key=lambda item: -item[1].height):
        width, height = (on_grid(side + 2 * MARGIN) for side in image.size)
        if width > PAGE_WIDTH or height > page_height:
            raise ArtError(f"the sprite {name} is larger than an atlas page; move it to art/pictures")
        if x + width > PAGE_WIDTH:
            x, y = 0, heights[-1] if heights else page_height
        if y + height > page_height:
            x, y = 0, 0
            heights.append(0)
            widths.append(0)
        spots[name] = (len(heights) - 1, (x, y, x + width, y + height))
        heights[-1] = max(heights[-1], y + height)
        x += width
        widths[-1] = max(widths[-1], x)

    pages = [(Image.new("RGBA", size), []) for size in zip(widths, heights)]
    places = {}
    for name, (number, box) in spots.items():
        image, (page, boxes) = images[name], pages[number]
        page.paste(with_margin(image), box[:2])
        boxes.append(box)
        left, top = box[0] + MARGIN, box[1] + MARGIN
        corners = [left / page.width, top / page.height, (left + image.width) / page.width, (top + image.height) / page.height]
        places[name] = {"page": number, "uv": corners, "kept": kept[name]}
    return pages, places


def shrink(image, step, spots):
    """The image at 1/step of its size. An atlas page, on the grid, shrinks exactly, and the spot of each of its
    sprites alone, so that neither shrinking nor the bleed of clear pixels carries a colour from one to another. The
    texture coordinates, as fractions of the page, hold at every level."""
    if not spots:
        return bleed(image.resize([max(1, round(side / step)) for side in image.size], Image.Resampling.HAMMING))
    small = Image.new("RGBA", [side // step for side in image.size])
    for box in spots:
        spot = image.crop(box)
        spot = spot.resize([side // step for side in spot.size], Image.Resampling.HAMMING)
        small.paste(bleed(spot), (box[0] // step, box[1] // step))
    return small


def save_texture(image, folder, name, size, spots=()):
    """Writes a texture at full size and at each smaller level, and what the engine must know before it decodes any.
    `spots` are those of an atlas page's sprites."""
    image.save(folder / f"{name}.png", "PNG", compress_level=3)
    for ending, step in LEVELS.items():
        shrink(image, step, spots).save(folder / f"{name}{ending}.png", "PNG", compress_level=3)
    (folder / f"{name}.json").write_text(json.dumps({"size": size, "opaque": is_opaque(image)}))
