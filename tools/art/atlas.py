"""Packs baked sprites into atlas pages, and writes textures."""

import json

from PIL import Image, ImageFilter

from render_svg import ArtError

PAGE_WIDTH = 4096
# Pixels round each sprite that repeat its edge, so that filtering never reaches a neighbour, at half size either.
MARGIN = 4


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


def pack(images, page_height):
    """Shelves the images, tallest first. Gives the pages, and each image's page and texture coordinates."""
    spots, heights = {}, []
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
        spots[name] = (len(heights) - 1, x, y)
        heights[-1] = max(heights[-1], y + height)
        x += width

    pages = [Image.new("RGBA", (PAGE_WIDTH, height)) for height in heights]
    places = {}
    for name, (number, x, y) in spots.items():
        image, page = images[name], pages[number]
        page.paste(with_margin(bleed(image)), (x, y))
        left, top = x + MARGIN, y + MARGIN
        corners = [left / page.width, top / page.height, (left + image.width) / page.width, (top + image.height) / page.height]
        places[name] = {"page": number, "uv": corners}
    return pages, places


def save_texture(image, folder, name, size):
    """Writes a texture at full size, at half size for small screens, and what the engine must know before it decodes either."""
    image.save(folder / f"{name}.png", "PNG", compress_level=3)
    half = image.resize([max(1, side // 2) for side in image.size], Image.Resampling.HAMMING)
    bleed(half).save(folder / f"{name}.half.png", "PNG", compress_level=3)
    (folder / f"{name}.json").write_text(json.dumps({"size": size, "opaque": is_opaque(image)}))
