#pragma once
// The editing keys a focused text field takes (typed characters come as text).
namespace platform {

enum class UIKey { Backspace, Return, Escape };

}  // namespace platform
