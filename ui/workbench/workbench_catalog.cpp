/*
 * Fills the main window's catalogue of child windows. Each registerWindow call pairs a component
 * name with a factory lambda that builds the window on the heap, handing it the owning TFonForm.
 * Eight names are registered here, and the lambdas build nothing until they are called.
 */
#include "ui/workbench/workbench_catalog.h"

#include "ui/shell/FonUnit.h"
#include "ui/workbench/CalcUnit.h"
#include "ui/workbench/D_NFTableUnit.h"
#include "ui/workbench/InputFormUnit.h"
#include "ui/workbench/MinimUnit.h"
#include "ui/workbench/PostUnit.h"
#include "ui/workbench/RavnUnit.h"
#include "ui/workbench/SledUnit.h"
#include "ui/workbench/SystemaUnit.h"

namespace truvex {

void RegisterWorkbenchWindows(TFonForm& main) {
  // The string is the key the factory is registered under. Each lambda uses the `owner` it is
  // passed, not `main`.
  main.registerWindow(QStringLiteral("InputForm"),
                      [](TFonForm& owner) { return new TInputForm(owner); });
  main.registerWindow(QStringLiteral("MinimForm"),
                      [](TFonForm& owner) { return new TMinimForm(owner); });
  main.registerWindow(QStringLiteral("SystemaForm"),
                      [](TFonForm& owner) { return new TSystemaForm(owner); });
  main.registerWindow(QStringLiteral("PostForm"),
                      [](TFonForm& owner) { return new TPostForm(owner); });
  main.registerWindow(QStringLiteral("CalcForm"),
                      [](TFonForm& owner) { return new TCalcForm(owner); });
  main.registerWindow(QStringLiteral("D_NFTableForm"),
                      [](TFonForm& owner) { return new TD_NFTableForm(owner); });
  main.registerWindow(QStringLiteral("RavnForm"),
                      [](TFonForm& owner) { return new TRavnForm(owner); });
  main.registerWindow(QStringLiteral("SledForm"),
                      [](TFonForm& owner) { return new TSledForm(owner); });
}

}  // namespace truvex
