#pragma once

#include <cstddef>
#include <cstdint>

// What the page's own modules call (Module._NAME) beyond web_exports.h: the
// designs chosen on the page, their thumbnails, the settings of the panel and
// of a link, and the stitch player. Strings are UTF-8, nul-terminated; a
// string returned stays valid until the next call of the same function.
extern "C" {
// A new choice of designs begins; the designs in play go on until it ends
// with one kept.
void mirabo_page_choice_begin(void);
// A file of the choice by its name (a folder's with its path in the folder)
// and size: the line that refuses it before it is read (too large, or twenty
// designs already taken), or null when its bytes are wanted.
const char* mirabo_page_offer_size(const char* name, double size);
// Its bytes (copied): "" when the design is kept, else the line that names
// it with the reader's reason.
const char* mirabo_page_offer_design(const char* name, const uint8_t* bytes, size_t size);
// The line for a file of the choice whose bytes the browser could not give.
const char* mirabo_page_unopenable(const char* name);
// The choice ends: how many designs it kept; with any, the saver starts
// again on them, in the order chosen.
int mirabo_page_choice_end(void);

// The designs in play (the chosen ones, else the bundled): how many, one's
// file name, and its thumbnail as RGBA pixels of a square of
// mirabo_page_thumbnail_size() (null for a design that cannot be read).
int mirabo_page_design_count(void);
const char* mirabo_page_design_name(int index);
const uint32_t* mirabo_page_thumbnail(int index);
int mirabo_page_thumbnail_size(void);
// The path of the design the saver started last; "" while none runs.
const char* mirabo_page_design_playing(void);

// The settings, in the order of the table: how many; one's option name
// ("thickness"), what it sets, the values it takes ("1|2|3" or "30..100")
// and its default as the option writes it.
int mirabo_page_setting_count(void);
const char* mirabo_page_setting_name(int index);
const char* mirabo_page_setting_label(int index);
const char* mirabo_page_setting_values(int index);
const char* mirabo_page_setting_default(int index);
// The line that refuses a value for the setting (or, for index -1, the
// seed), null when it is accepted.
const char* mirabo_page_check_setting(int index, const char* text);

// The stitch player on the stage, from the design in play at `index`; 0
// when it cannot be opened.
int mirabo_player_open(int index);
int mirabo_player_is_open(void);
// A key as KeyboardEvent.key names it; 0 for one the player does not use.
int mirabo_player_key(const char* key);
void mirabo_player_seek(int position);
int mirabo_player_position(void);
int mirabo_player_count(void);
int mirabo_player_paused(void);
int mirabo_player_speed(void);
const char* mirabo_player_status(void);
}
