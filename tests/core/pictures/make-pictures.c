// Writes the colour-model fixtures of the resize tests: small gradients encoded by libjpeg as RGB (with the
// Adobe marker that says "no colour transform"), CMYK and YCCK. Run make-pictures.sh to rebuild them.
#include <stdio.h>
#include <stdlib.h>
#include <jpeglib.h>

enum { Width = 48, Height = 32 };

// The red-to-green gradient of the RGB fixture; the CMYK ones hold its complement, stored inverted as
// Adobe's encoders store CMYK.
static void pixel(int x, int y, int components, JSAMPLE *out)
{
    const int red = 255 - x * 255 / (Width - 1), green = x * 255 / (Width - 1), blue = y * 255 / (Height - 1) / 4;
    if (components == 3) {
        out[0] = red, out[1] = green, out[2] = blue;
        return;
    }
    // Inverted CMYK with no black: each stored value is 255 - (255 - colour) = colour.
    out[0] = red, out[1] = green, out[2] = blue, out[3] = 255;
}

static int write(const char *path, J_COLOR_SPACE in, J_COLOR_SPACE stored, int components)
{
    FILE *file = fopen(path, "wb");
    if (!file) return 1;
    struct jpeg_compress_struct c;
    struct jpeg_error_mgr error;
    c.err = jpeg_std_error(&error);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, file);
    c.image_width = Width;
    c.image_height = Height;
    c.input_components = components;
    c.in_color_space = in;
    jpeg_set_defaults(&c);
    jpeg_set_colorspace(&c, stored);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    JSAMPLE row[Width * 4];
    while (c.next_scanline < Height) {
        for (int x = 0; x < Width; ++x) pixel(x, c.next_scanline, components, row + x * components);
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    return fclose(file) != 0;
}

int main(void)
{
    return write("rgb-adobe.jpg", JCS_RGB, JCS_RGB, 3) | write("cmyk.jpg", JCS_CMYK, JCS_CMYK, 4) |
           write("ycck.jpg", JCS_CMYK, JCS_YCCK, 4);
}
