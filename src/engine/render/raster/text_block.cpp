/*
 * Shapes marked-up text with Pango at one fixed size, breaks it into lines and paints it through
 * Cairo at whatever pixel size is asked for. The constructor parses and shapes, `Break` fills in
 * the lines and the extent, and drawing relies on both, so `Break` has to run before `Extent` or
 * `Rasterize` mean anything. Layout lengths are in shaping units and members in the style's units;
 * `kShapingSize / m_Style.size` converts between them. Sprites travel through Pango as shape
 * attributes and come back to `DrawSprite`.
 */
#include "engine/render/raster/text_block.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "engine/render/raster/picture_source.h"

namespace engine {
namespace {

constexpr const char* kFamilies = "M PLUS 2,Noto Sans,Noto Sans Arabic,NanumSquareRound";
constexpr const char* kEmojiFamily = "Noto Color Emoji";

// In type sizes. The baseline centres capitals and digits in the line, whichever fonts it happens to use.
constexpr float kAscent = 0.965f;
constexpr float kDescent = 0.235f;
constexpr float kRightToLeftLeading = 0.2f;
constexpr float kInkOverhang = 0.35f;
constexpr float kSpriteHeight = 1.16f;
constexpr float kSpriteTop = 0.945f;
constexpr float kSpriteGap = 0.04f;
constexpr float kHangulThickening = 0.014f;

int ToPango(float length) { return static_cast<int>(std::lround(length * PANGO_SCALE)); }
float FromPango(int length) { return static_cast<float>(length) / PANGO_SCALE; }

void DrawSprite(cairo_t* cairo, PangoAttrShape* shape, gboolean asPath, gpointer) {
  // A sprite adds nothing to a path, so it gets neither outline nor shadow.
  if (asPath) return;
  double x = 0, y = 0;
  cairo_get_current_point(cairo, &x, &y);
  const PangoRectangle& ink = shape->ink_rect;
  // The current point lies on the baseline, and `ink.y` is negative, so this moves up to the
  // sprite's top left corner.
  cairo_translate(cairo, x + FromPango(ink.x), y + FromPango(ink.y));
  static_cast<const PictureSource*>(shape->data)->Draw(cairo, {FromPango(ink.width), FromPango(ink.height)});
}

// Without hinting, a layout is the same at every scale, so measuring needs no knowledge of the window.
PangoContext* SharedContext() {
  // Made on first use and then shared by all layouts, with the sprite renderer already installed.
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(made, FALSE);
    pango_context_set_language(made, pango_language_from_string("en"));
    pango_cairo_context_set_shape_renderer(made, DrawSprite, nullptr, nullptr);
    return made;
  }();
  return context;
}

// The caller owns the layout and must unref it. `families` is not copied into the description, so
// it has to be a string that stays alive, such as the constants above.
PangoLayout* NewLayout(std::string_view text, const char* families, PangoWeight weight, float size) {
  PangoLayout* layout = pango_layout_new(SharedContext());
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family_static(font, families);
  pango_font_description_set_weight(font, weight);
  pango_font_description_set_absolute_size(font, ToPango(size));
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  return layout;
}

// Every new type size makes Pango match and load its fonts again, which takes milliseconds and memory that it keeps.
// So all text is shaped at this one size and scaled.
constexpr float kShapingSize = 64;

PangoAttribute* SpriteAttribute(const TextRun& run, float size) {
  const Vec2 native = run.sprite.NativeSize();
  const float height = kSpriteHeight * size;
  // The height is fixed and the width follows the picture's proportions: at size 100, a picture
  // twice as wide as high takes 232 by 116. One without a native height is treated as square.
  const float width = native.y > 0 ? height * native.x / native.y : height;
  const float gap = kSpriteGap * size;
  const PangoRectangle ink{ToPango(gap), ToPango(-kSpriteTop * size), ToPango(width), ToPango(height)};
  // The logical box is what pushes the neighbouring letters away, so it holds a gap on both sides,
  // while the ink starts after the first gap. The source needs no destroy function, since it lives
  // as long as the program.
  const PangoRectangle logical{0, ink.y, ToPango(width + 2 * gap), ink.height};
  return pango_attr_shape_new_with_data(&ink, &logical, const_cast<PictureSource*>(run.sprite.Source()), nullptr,
                                        nullptr);
}

void AddAttributes(PangoAttrList* list, const TextRun& run, float toShaping) {
  const auto add = [&](PangoAttribute* attribute) {
    // Pango counts in bytes of the layout's text, as the runs do in `plain`. The list takes
    // ownership of the attribute.
    attribute->start_index = static_cast<guint>(run.begin);
    attribute->end_index = static_cast<guint>(run.end);
    pango_attr_list_insert(list, attribute);
  };
  const auto channel = [](float value) { return static_cast<guint16>(value * G_MAXUINT16); };
  // Whole sizes keep the number of fonts that Pango loads small.
  add(pango_attr_size_new_absolute(ToPango(std::round(run.size * toShaping))));
  // Otherwise Pango may add a hyphen where it breaks inside a word.
  add(pango_attr_insert_hyphens_new(FALSE));
  if (run.rise != 0) add(pango_attr_rise_new(ToPango(run.rise * toShaping)));
  if (run.bold) add(pango_attr_weight_new(PANGO_WEIGHT_HEAVY));
  if (run.sprite) add(SpriteAttribute(run, run.size * toShaping));
  if (run.color) add(pango_attr_foreground_new(channel(run.color->r), channel(run.color->g), channel(run.color->b)));
}

bool HasHangul(const std::string& text) {
  // Needs valid UTF-8, which `ParseMarkup` provides.
  for (const char* letter = text.c_str(); *letter; letter = g_utf8_next_char(letter)) {
    if (g_unichar_get_script(g_utf8_get_char(letter)) == G_UNICODE_SCRIPT_HANGUL) return true;
  }
  return false;
}

void SetSource(cairo_t* cairo, Color color) { cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a); }

}  // namespace

TextBlock::TextBlock(std::string_view text, const TextStyle& style)
    : m_Style(style), m_Text(ParseMarkup(text, style)), m_Layout(nullptr, g_object_unref) {
  // A size of zero would make the scale to shaping units infinite.
  m_Style.size = std::max(m_Style.size, 0.001f);
  const PangoWeight weight = style.weight == TextWeight::Heavy ? PANGO_WEIGHT_HEAVY : PANGO_WEIGHT_SEMIBOLD;
  m_Layout.reset(NewLayout(m_Text.plain, kFamilies, weight, kShapingSize));
  PangoAttrList* attributes = pango_attr_list_new();
  for (const TextRun& run : m_Text.runs) AddAttributes(attributes, run, kShapingSize / m_Style.size);
  pango_layout_set_attributes(m_Layout.get(), attributes);
  pango_attr_list_unref(attributes);
}

void TextBlock::Break(TextBreaks breaks) {
  const float toShaping = kShapingSize / m_Style.size;
  constexpr float kWidestLine = 1e6f;
  // The outline takes its room from both sides: at size 32, width 200 and outline 4 leave (200 -
  // 8) * 2 = 384 shaping units. The lower bound keeps a thick outline from giving a negative
  // width, which Pango reads as no limit; the upper keeps `ToPango` within an int.
  const float room = std::clamp((breaks.width - 2 * m_Style.outline) * toShaping, 1.0f, kWidestLine);
  pango_layout_set_width(m_Layout.get(), breaks.width > 0 ? ToPango(room) : -1);
  pango_layout_set_wrap(m_Layout.get(), breaks.insideWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);

  m_Lines.clear();
  m_Extent = Vec2(0);
  for (const GSList* link = pango_layout_get_lines_readonly(m_Layout.get()); link; link = link->next) {
    auto* line = static_cast<PangoLayoutLine*>(link->data);
    const auto begin = static_cast<size_t>(line->start_index), end = begin + static_cast<size_t>(line->length);
    // A line is as high as its largest run. An empty line overlaps no run and takes the style's
    // size.
    float size = begin == end ? m_Style.size : 0;
    for (const TextRun& run : m_Text.runs) {
      if (run.begin < end && run.end > begin) size = std::max(size, run.size);
    }
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);

    float leading = (m_Style.lineSpacing - 1) * (kAscent + kDescent);
    if (line->resolved_dir == PANGO_DIRECTION_RTL) leading += kRightToLeftLeading;
    // Leading goes above a line and is left out for the first. Two lines of size 20 with spacing 1
    // have baselines at 19.3 and 43.3, and the extent ends at 48.
    const float baseline = m_Extent.y + (kAscent + (m_Lines.empty() ? 0 : leading)) * size;
    m_Lines.push_back({FromPango(logical.width) / toShaping, baseline});
    m_Extent = {std::max(m_Extent.x, m_Lines.back().width), baseline + kDescent * size};
  }
  // Text without width stays at 0, so an outline alone does not give it an extent.
  if (m_Extent.x > 0) m_Extent.x += 2 * m_Style.outline;
}

float TextBlock::Margin(const TextStyle& style) { return kInkOverhang * style.size + style.outline + style.shadow; }

void TextBlock::DrawLines(cairo_t* cairo, bool asPath) const {
  const float alignment = m_Style.align == TextAlign::Left ? 0 : m_Style.align == TextAlign::Center ? 0.5f : 1;
  const float fromShaping = m_Style.size / kShapingSize;
  int index = 0;
  for (const Line& line : m_Lines) {
    cairo_save(cairo);
    // Undoes the outline's widening before aligning: an extent of 108 with outline 4 centres a
    // line of 60 at 4 + (100 - 60) / 2 = 24.
    cairo_move_to(cairo, m_Style.outline + (m_Extent.x - 2 * m_Style.outline - line.width) * alignment, line.baseline);
    // Scaling after the move leaves the starting point where it was.
    cairo_scale(cairo, fromShaping, fromShaping);
    // Pango's lines and `m_Lines` are in the same order, as `Break` filled one from the other.
    PangoLayoutLine* shaped = pango_layout_get_line_readonly(m_Layout.get(), index++);
    (asPath ? pango_cairo_layout_line_path : pango_cairo_show_layout_line)(cairo, shaped);
    cairo_restore(cairo);
  }
}

void TextBlock::DrawSilhouette(cairo_t* cairo, Color color, float drop) const {
  // As a group, so that a see-through colour stays even where stroke and fill overlap.
  cairo_push_group(cairo);
  cairo_translate(cairo, 0, drop);
  DrawLines(cairo, true);
  cairo_set_source_rgb(cairo, color.r, color.g, color.b);
  // Half of a stroke falls inside the letter, so twice the width shows the outline at its full
  // size.
  cairo_set_line_width(cairo, 2 * m_Style.outline);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cairo);
  cairo_fill(cairo);
  cairo_pop_group_to_source(cairo);
  cairo_paint_with_alpha(cairo, color.a);
}

Bitmap TextBlock::Rasterize(int width, int height) const {
  return Bitmap::Drawn(width, height, [&](cairo_t* cairo) {
    const float margin = Margin(m_Style);
    // The two axes scale separately, so the block fills the bitmap even if the proportions differ.
    const Vec2 scale = Vec2(width, height) / (m_Extent + 2 * margin);
    cairo_scale(cairo, scale.x, scale.y);
    cairo_translate(cairo, margin, margin);
    // Back to front: shadow, outline, then the letters.
    if (m_Style.shadow > 0) DrawSilhouette(cairo, m_Style.shadowColor, m_Style.shadow);
    if (m_Style.outline > 0) DrawSilhouette(cairo, m_Style.outlineColor, 0);
    SetSource(cairo, m_Style.color);
    if (m_Style.weight != TextWeight::Heavy || !HasHangul(m_Text.plain)) return DrawLines(cairo, false);
    // The boldest Korean face is thin beside the others, so it is struck four times.
    const float shift = kHangulThickening * m_Style.size;
    // Each step adds to the one before, so the strikes land on the corners (-1, -1), (1, -1), (1,
    // 1) and (-1, 1) around the true place.
    for (const Vec2 step : {Vec2(-1, -1), Vec2(2, 0), Vec2(0, 2), Vec2(-2, 0)}) {
      cairo_translate(cairo, step.x * shift, step.y * shift);
      DrawLines(cairo, false);
    }
  });
}

void DrawEmoji(cairo_t* cairo, std::string_view emoji, float size) {
  PangoLayout* layout = NewLayout(emoji, kEmojiFamily, PANGO_WEIGHT_NORMAL, kShapingSize);
  PangoRectangle ink;
  pango_layout_get_extents(layout, &ink, nullptr);
  // An emoji without ink draws nothing, which also avoids dividing by zero.
  if (ink.width > 0 && ink.height > 0) {
    const float scale = size / FromPango(std::max(ink.width, ink.height));
    // The centre of the ink goes to the centre of the square, and its longer side fills it. The
    // transform stays changed on return, so a caller that draws more must save and restore around
    // this.
    cairo_translate(cairo, size / 2, size / 2);
    cairo_scale(cairo, scale, scale);
    cairo_move_to(cairo, -FromPango(ink.x + ink.width / 2), -FromPango(ink.y + ink.height / 2));
    pango_cairo_show_layout(cairo, layout);
  }
  g_object_unref(layout);
}

}  // namespace engine
