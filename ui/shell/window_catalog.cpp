#include "ui/shell/window_catalog.h"

#include "ui/shell/FonUnit.h"

namespace truvex {

void RegisterKnownWindows(TFonForm& main) {
  // Each window adds itself here as it is built, e.g.
  //   main.registerWindow("InputForm", [](TFonForm& m) { return new TInputForm(m); });
  (void)main;
}

}  // namespace truvex
