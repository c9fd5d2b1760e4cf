#pragma once
// Tests of what the program draws with its embedded typefaces: a machine that
// has only DejaVu. Call before the application object is created.

// Points fontconfig at a configuration that sees /usr/share/fonts/truetype/dejavu
// only (the file lives in a folder that stays until the program ends); false when
// it could not be written.
bool SomenteFontesDejaVu();
