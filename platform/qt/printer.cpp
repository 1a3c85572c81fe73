/*
 * A PrintJob holds one QPrinter at 96 units an inch. setup presets it and then shows the dialog or
 * runs the hook. begin opens a painter, start_page moves through the pages, and end closes the
 * document; the destructor also calls end. A job counts as active while it has a painter, and
 * setup refuses to run while one is active.
 */
#include "platform/qt/printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

constexpr int units_per_inch = 96;

// As a function-local static, the hook exists on first use, whatever order static objects are
// initialised in.
PrintSetupHook& setup_hook() {
  static PrintSetupHook hook;
  return hook;
}

}  // namespace

void set_print_setup_hook(PrintSetupHook hook) { setup_hook() = std::move(hook); }

QStringList printer_names() {
  QStringList names = QPrinterInfo::availablePrinterNames();
  const QString preferred = QPrinterInfo::defaultPrinterName();
  // removeOne returns false when the default name is empty or not in the list, and the order is
  // then left as it is.
  if (names.removeOne(preferred)) names.prepend(preferred);
  return names;
}

PrintJob::PrintJob() : printer_(std::make_unique<QPrinter>(QPrinter::ScreenResolution)) {
  printer_->setResolution(units_per_inch);
}

PrintJob::~PrintJob() { end(); }

bool PrintJob::valid() const { return printer_->isValid(); }

bool PrintJob::setup(QWidget* parent, const QString& document_name, const QString& pdf_path) {
  if (active()) return false;
  printer_->setDocName(document_name);
  printer_->setPageOrientation(QPageLayout::Landscape);
  if (printer_names().isEmpty()) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdf_path);
  }
  bool confirmed;
  if (setup_hook()) {
    confirmed = setup_hook()(*printer_);
  } else {
    QPrintDialog dialog(printer_.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    confirmed = dialog.exec() == QDialog::Accepted;
  }
  if (!confirmed) return false;
  // A file has no unprintable edge: the whole sheet is the page.
  if (printer_->outputFormat() == QPrinter::PdfFormat) printer_->setPageMargins(QMarginsF(0, 0, 0, 0));
  // This is set again after confirmation so that the chosen device works at 96 units an inch,
  // whatever the dialog left.
  printer_->setResolution(units_per_inch);
  return true;
}

QString PrintJob::device_name() const {
  return printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : printer_->printerName();
}

bool PrintJob::begin(const QString& document_name) {
  if (active()) return true;
  printer_->setDocName(document_name);
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(printer_.get())) return false;
  // Window images keep their pixels exactly (no JPEG), as a screen shows them.
  painter->setRenderHint(QPainter::LosslessImageRendering, true);
  painter_ = std::move(painter);
  page_started_ = false;
  return true;
}

bool PrintJob::active() const { return painter_ != nullptr; }

// The first call only marks the page as begun, because begin already opened that page. Each later
// call moves on to a new page with newPage.
bool PrintJob::start_page() {
  if (!active()) return false;
  if (!page_started_) {
    page_started_ = true;
    return true;
  }
  return printer_->newPage();
}

void PrintJob::end() {
  // Without a painter there is nothing to end, so the destructor can call this after an explicit
  // end.
  if (!painter_) return;
  painter_->end();
  painter_.reset();
  page_started_ = false;
}

int PrintJob::page_width() const { return printer_->width(); }
int PrintJob::page_height() const { return printer_->height(); }
QPainter* PrintJob::painter() { return painter_.get(); }

}  // namespace platform
