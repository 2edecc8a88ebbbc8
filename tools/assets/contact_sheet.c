/* Renders SVG/PNG pictures through SDL_image (the same nanosvg rasteriser the game uses) onto
   one contact sheet, so the art can be judged as the game will draw it.
   Build: tools/assets/preview.sh builds and runs it.
   Usage: contact_sheet OUT.png COLUMNS CELL_PX GREY(0|1) BG(checker|dark|light) FILE[@WxH]... */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Returns a surface the caller owns, or NULL. The sizes are written only on success, so the caller
   must set them beforehand. */
static SDL_Surface* load(const char* spec, int cell, int* w, int* h) {
    char path[1024];
    snprintf(path, sizeof path, "%s", spec);
    int rw = 0, rh = 0;
    char* at = strrchr(path, '@');
    /* Cuts the path at its last @, so "a.svg@64x32" opens a.svg with rw 64 and rh 32. */
    if (at) { *at = 0; sscanf(at + 1, "%dx%d", &rw, &rh); }
    SDL_RWops* io = SDL_RWFromFile(path, "rb");
    if (!io) return NULL;
    SDL_Surface* s;
    /* A height of 0 lets SDL_image keep the picture's proportions at the given width. Other
       formats load at their own size and ignore WxH. */
    if (strstr(path, ".svg")) s = IMG_LoadSizedSVG_RW(io, rw ? rw : cell, rh ? rh : 0);
    else s = IMG_Load_RW(io, 0);
    /* The 0 passed to IMG_Load_RW leaves the stream open, so it is closed here for both branches. */
    SDL_RWclose(io);
    if (s) { *w = s->w; *h = s->h; }
    return s;
}

int main(int argc, char** argv) {
    if (argc < 7) { fprintf(stderr, "usage: OUT COLS CELL GREY BG FILE...\n"); return 2; }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    const int cols = atoi(argv[2]), cell = atoi(argv[3]), grey = atoi(argv[4]);
    const char* bg = argv[5];
    const int n = argc - 6;
    SDL_Surface** pics = calloc(n, sizeof *pics);
    int maxw = cell, maxh = cell;
    for (int i = 0; i < n; ++i) {
        int w = 0, h = 0;
        pics[i] = load(argv[6 + i], cell, &w, &h);
        /* A picture that fails keeps its place on the sheet as an empty cell, and the run goes on. */
        if (!pics[i]) { fprintf(stderr, "cannot load %s: %s\n", argv[6 + i], IMG_GetError()); continue; }
        if (w > maxw) maxw = w;
        if (h > maxh) maxh = h;
    }
    /* Rounds up: 7 pictures in 3 columns need 9 / 3 = 3 rows. */
    const int pad = 6, rows = (n + cols - 1) / cols;
    const int W = cols * (maxw + pad) + pad, H = rows * (maxh + pad) + pad;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    Uint32* px = sheet->pixels;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Uint8 v;
            if (!strcmp(bg, "dark")) v = 40;
            else if (!strcmp(bg, "light")) v = 235;
            else v = ((x / 12 + y / 12) & 1) ? 200 : 160;
            /* The pitch is in bytes and may include padding; dividing by 4 turns it into 32-bit
               pixels. */
            px[y * (sheet->pitch / 4) + x] = SDL_MapRGBA(sheet->format, v, v, v, 255);
        }
    for (int i = 0; i < n; ++i) {
        if (!pics[i]) continue;
        SDL_Rect r = {pad + (i % cols) * (maxw + pad), pad + (i / cols) * (maxh + pad), pics[i]->w, pics[i]->h};
        /* Blending lets the background show through transparent parts. */
        SDL_SetSurfaceBlendMode(pics[i], SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(pics[i], NULL, sheet, &r);
    }
    if (grey)
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                Uint32* p = &px[y * (sheet->pitch / 4) + x];
                Uint8 r, g, b, a;
                SDL_GetRGBA(*p, sheet->format, &r, &g, &b, &a);
                /* The weights add up to 1, so white stays white; pure red becomes 76. This runs
                   after the blits, so it greys pictures and background alike. */
                Uint8 l = (Uint8)(0.299 * r + 0.587 * g + 0.114 * b);
                *p = SDL_MapRGBA(sheet->format, l, l, l, a);
            }
    if (IMG_SavePNG(sheet, argv[1]) != 0) { fprintf(stderr, "save failed: %s\n", IMG_GetError()); return 1; }
    return 0;
}
