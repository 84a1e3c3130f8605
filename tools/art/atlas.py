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
# The steps between the page widths that the packing tries.
WIDTH_STEP = 8 * GRID
# Pixels round each sprite that repeat its edge, so that the GPU's bilinear filter reads nothing else at any level. The
# widest reach is at a third: the pixel just beyond a sprite's edge, which it reads there, is shrunk from the full
# level's pixels up to 5 beyond the edge.
MARGIN = GRID
# Clear pixels kept round a trimmed sprite: as far as shrinking to a third spreads what shows.
TRIM_BORDER = 3


def is_opaque(image):
    return image.getchannel("A").getextrema()[0] == 255


def centre(image, borders):
    """How the middle of a sliced sprite shows, between its borders in pixels (left, top, right, bottom): "clear" or
    "opaque" where all of it is, out to MARGIN pixels into the borders, as far as the GPU's bilinear filter and the
    smaller levels reach, so that the engine may leave it out or let it hide what lies under it; otherwise None."""
    left, top, right, bottom = (max(0, round(border) - MARGIN) for border in borders)
    if left + right >= image.width or top + bottom >= image.height:
        return None
    low, high = image.getchannel("A").crop((left, top, image.width - right, image.height - bottom)).getextrema()
    return "clear" if high == 0 else "opaque" if low == 255 else None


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


def skyline(sizes, width, height):
    """Places boxes of the given sizes, in their order, on pages of at most width by height, each where its top lies
    lowest on the outline of what the page holds, then leftmost; a box that no longer fits goes to the next page. Gives
    each box's page and corner, and each page's size, cut to what it holds. Sides on the grid keep corners on it."""
    corners, sizes_of_pages, waiting = [None] * len(sizes), [], list(range(len(sizes)))
    while waiting:
        # The height that the page is filled to, as runs [x, y] that each reach the next one's x, the last the width.
        outline, missed, right, bottom = [[0, 0]], [], 0, 0
        for index in waiting:
            box_width, box_height = sizes[index]
            best = None
            for first, (x, _) in enumerate(outline):
                if x + box_width > width:
                    break
                last = first
                while last + 1 < len(outline) and outline[last + 1][0] < x + box_width:
                    last += 1
                top = max(y for _, y in outline[first : last + 1]) + box_height
                if top <= height and (best is None or (top, x) < best[:2]):
                    best = (top, x, first, last)
            if best is None:
                missed.append(index)
                continue
            top, x, first, last = best
            runs = [[x, top]]
            if x + box_width < width and (last + 1 == len(outline) or outline[last + 1][0] > x + box_width):
                runs.append([x + box_width, outline[last][1]])
            outline[first : last + 1] = runs
            outline = [run for number, run in enumerate(outline) if not number or run[1] != outline[number - 1][1]]
            corners[index] = (len(sizes_of_pages), (x, top - box_height))
            right, bottom = max(right, x + box_width), max(bottom, top)
        sizes_of_pages.append((right, bottom))
        waiting = missed
    return corners, sizes_of_pages


# The orders that the packing tries, of which it keeps the one that takes the fewest pages, then the fewest pixels.
ORDERS = (lambda size: (-size[1], -size[0]), lambda size: (-size[0], -size[1]), lambda size: -size[0] * size[1])


def arrange(sizes, page_height):
    """The corners and pages of skyline() for the order and page width, on the grid up to the widest page, that take
    the fewest pages, then the fewest pixels: a wide page of few sprites is cut to them, and a page of many is as
    wide as what holds them best."""
    if not sizes:
        return [], []
    widest = max(width for width, _ in sizes)
    best = None
    for order in ORDERS:
        indices = sorted(range(len(sizes)), key=lambda index: order(sizes[index]))
        for width in range(PAGE_WIDTH, widest - 1, -WIDTH_STEP):
            corners, pages = skyline([sizes[index] for index in indices], width, page_height)
            cost = (len(pages), sum(right * bottom for right, bottom in pages))
            if best is None or cost < best[0]:
                best = (cost, {index: corner for index, corner in zip(indices, corners)}, pages)
    return [best[1][index] for index in range(len(sizes))], best[2]


def pack(images, page_height, trimmed):
    """Packs the images, those named in `trimmed` without their clear margins, each in a spot with its margins. Gives
    the pages, each with the spots of its sprites as boxes of pixels, and each image's page, texture coordinates and the
    part of it that is kept."""
    images = {name: bleed(image) for name, image in images.items()}
    kept = {name: [0, 0, 1, 1] for name in images}
    for name in trimmed:
        images[name], kept[name] = trim(images[name])
    names = sorted(images)
    sizes = [tuple(on_grid(side + 2 * MARGIN) for side in images[name].size) for name in names]
    for name, (width, height) in zip(names, sizes):
        if width > PAGE_WIDTH or height > page_height:
            raise ArtError(f"the sprite {name} is larger than an atlas page; move it to art/pictures")
    corners, sizes_of_pages = arrange(sizes, page_height)

    pages = [(Image.new("RGBA", size), []) for size in sizes_of_pages]
    places = {}
    for name, (width, height), (number, (x, y)) in zip(names, sizes, corners):
        image, (page, boxes) = images[name], pages[number]
        page.paste(with_margin(image), (x, y))
        boxes.append((x, y, x + width, y + height))
        left, top = x + MARGIN, y + MARGIN
        uv = [left / page.width, top / page.height, (left + image.width) / page.width, (top + image.height) / page.height]
        places[name] = {"page": number, "uv": uv, "kept": kept[name]}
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
