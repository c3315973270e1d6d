// The settings tarn-dump script takes by name (--set NAME VALUE and the
// step set NAME VALUE): the caret's switches and numbers, ReadOnly,
// WantTabs, WantReturns, ScrollBars, View.Url and View.Mail; values are 0/1,
// numbers or enum names.
#pragma once

#include <string>

namespace tarn {
class TEditor;
}

namespace tarn::dump::script {

// Applies a setting to Editor, or with a null Editor only checks it; empty
// when it is (or would be) applied, else why not.
std::string ApplySetting(TEditor* Editor, const std::string& Name, const std::string& Value);

}  // namespace tarn::dump::script
