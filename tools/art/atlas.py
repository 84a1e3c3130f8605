"""Packs baked sprites into atlas pages, and writes textures."""

import json

from PIL import Image, ImageFilter

from render_svg import ArtError

PAGE_WIDTH = 4096
# Pixels round each sprite that repeat its edge, so that filtering never reaches a neighbour, at half size either.
MARGIN = 4
# Clear pixels kept round a trimmed sprite: enough for filtering at half size.
TRIM_BORDER = 2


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


def even(number):
    return number + number % 2


def trim(image):
    """Cuts the clear margins off a bled image, keeping TRIM_BORDER clear pixels round what shows, so that filtering
    sees what it saw before. Cuts on the left and at the top are even, so the half-size page keeps its pixels'
    phase. Gives the image and the part of the whole that it is, as fractions: left, top, right, bottom."""
    box = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    left, top = (max(0, side - TRIM_BORDER) // 2 * 2 for side in box[:2])
    right, bottom = min(image.width, box[2] + TRIM_BORDER), min(image.height, box[3] + TRIM_BORDER)
    fractions = [left / image.width, top / image.height, right / image.width, bottom / image.height]
    return image.crop((left, top, right, bottom)), fractions


def pack(images, page_height, trimmed):
    """Shelves the images, tallest first, those named in `trimmed` without their clear margins. Gives the pages, and
    each image's page, texture coordinates and the part of it that is kept."""
    images = {name: bleed(image) for name, image in images.items()}
    kept = {name: [0, 0, 1, 1] for name in images}
    for name in trimmed:
        images[name], kept[name] = trim(images[name])
    # A page is as wide as its widest shelf: a page of few sprites fills one shelf, seldom all of it.
    spots, heights, widths = {}, [], []
    x, y = PAGE_WIDTH, page_height
    for name, image in sorted(images.items(), key=lambda item: -item[1].height):
        width, height = (even(side + 2 * MARGIN) for side in image.size)
        if width > PAGE_WIDTH or height > page_height:
            raise ArtError(f"the sprite {name} is larger than an atlas page; move it to art/pictures")
        if x + width > PAGE_WIDTH:
            x, y = 0, heights[-1] if heights else page_height
        if y + height > page_height:
            x, y = 0, 0
            heights.append(0)
            widths.append(0)
        spots[name] = (len(heights) - 1, x, y)
        heights[-1] = max(heights[-1], y + height)
        x += width
        widths[-1] = max(widths[-1], x)

    pages = [Image.new("RGBA", size) for size in zip(widths, heights)]
    places = {}
    for name, (number, x, y) in spots.items():
        image, page = images[name], pages[number]
        page.paste(with_margin(image), (x, y))
        left, top = x + MARGIN, y + MARGIN
        corners = [left / page.width, top / page.height, (left + image.width) / page.width, (top + image.height) / page.height]
        places[name] = {"page": number, "uv": corners, "kept": kept[name]}
    return pages, places


def save_texture(image, folder, name, size):
    """Writes a texture at full size, at half size for small screens, and what the engine must know before it decodes either."""
    image.save(folder / f"{name}.png", "PNG", compress_level=3)
    half = image.resize([max(1, side // 2) for side in image.size], Image.Resampling.HAMMING)
    bleed(half).save(folder / f"{name}.half.png", "PNG", compress_level=3)
    (folder / f"{name}.json").write_text(json.dumps({"size": size, "opaque": is_opaque(image)}))
