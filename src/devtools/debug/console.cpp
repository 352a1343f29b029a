/*
 * Each change of the log text is followed by UpdateSize, which fits the text's area to its new
 * content.
 */
#include "devtools/debug/console.h"

#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace karvoss::Norvane::DebugModule {

KV_REGISTER(Console);

void Console::AddText(const std::string& addText) {
  text->text = "\n" + text->text + addText;
  UpdateSize();
}

void Console::ClearText() {
  text->text.clear();
  UpdateSize();
}

float Console::fixedSizeX() {
  // Zero means not measured yet; once the parent has a width, it is kept and later changes are not
  // followed.
  if (_fixedSizeX == 0) _fixedSizeX = UiRect::AreaOf(text->node->Parent()).Size().x;
  return _fixedSizeX;
}

void Console::UpdateSize() {
  const Ref<UiRect> area = UiRect::Of(text->node);
  area->SetWidth(fixedSizeX());
  area->SetHeight(std::ceil(text->PreferredHeight()));
}

}  // namespace karvoss::Norvane::DebugModule
