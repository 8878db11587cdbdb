#pragma once
// "Як знайдено мінімальні форми": how the minimal forms of one formula were found, step by
// step (a step list with Back and Next), and the forms on a Karnaugh map, one form at a time.
// Either kind can be shown; each is traced once, off the user-interface thread, when first
// asked for. The view prints, or saves as PDF, a worksheet with the map and the steps.

#include <QDialog>
#include <QVector>
#include <array>
#include <optional>
#include <string>

#include "engine/minimize_trace.h"
#include "ui/workbench/minim_trace_pages.h"

class QLabel;
class QListWidget;
class QPagedPaintDevice;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextBrowser;
class QToolButton;

namespace truvex {

class BusyWork;
class KarnaughMap;

class TMinimTraceView : public QDialog {
  Q_OBJECT

 public:
  // The formula must have passed CheckFormula.
  TMinimTraceView(const std::string& formula, MinimizeKind kind, QWidget* parent);
  ~TMinimTraceView() override;

  // Shows another formula or kind (the view is reused while open).
  void showFormula(const std::string& formula, MinimizeKind kind);
  // The kind shown.
  MinimizeKind kind() const { return m_kind; }
  // Whether a trace is being computed.
  bool isBusy() const;
  // The trace shown, when there is one.
  const MinimizeTrace* trace() const;
  // Writes the worksheet (the map of the form shown and every step) to a printer or a PDF.
  void printWorksheet(QPagedPaintDevice& device);
  // Saves the worksheet as a PDF file; false (the old file kept) when it cannot be written.
  bool saveWorksheet(const QString& path);

 signals:
  // The trace of the kind asked for is shown (tests).
  void traceShown();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void createControls();
  void createLayout();
  void retranslateUi();
  void chooseKind(MinimizeKind kind);
  void compute();
  void showTrace();
  void showStep(int step);
  void showForm(int form);
  void chooseTerm(int term);
  void savePdf();
  void print();
  bool hasMap() const;
  QString worksheetHtml(const QPalette& palette, const QString& mapImage) const;

  std::string m_formula;
  MinimizeKind m_kind;
  std::array<std::optional<MinimizeTrace>, 2> m_traces;  // by kind
  QVector<TracePage> m_pages;
  int m_form = 0;
  std::vector<uint32_t> m_formPrimes;  // the terms of the form shown, as primes

  BusyWork* m_work;
  QLabel* m_formulaLabel;
  QRadioButton* m_dnfRadio;
  QRadioButton* m_cnfRadio;
  QListWidget* m_steps;
  QStackedWidget* m_stack;
  QTextBrowser* m_text;
  QWidget* m_mapPage;
  KarnaughMap* m_map;
  QLabel* m_mapNote;
  QToolButton* m_prevForm;
  QToolButton* m_nextForm;
  QLabel* m_formNumber;
  QLabel* m_formText;
  QListWidget* m_terms;
  QLabel* m_termRows;
  QLabel* m_waitLabel;
  QPushButton* m_cancel;
  QPushButton* m_back;
  QPushButton* m_next;
  QPushButton* m_print;
  QPushButton* m_pdf;
  QPushButton* m_close;
};

}  // namespace truvex
