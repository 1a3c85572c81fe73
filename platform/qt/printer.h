#pragma once
// Printing: the desktop's printers and a PDF file, chosen in the print dialog,
// then a document of pages drawn through a painter on the chosen device. A PDF
// file is always offered (it is the only choice on a desktop without a
// printer), so every desktop can print.
//
// The device is laid out at 96 units an inch whatever it is, so a page drawn in
// device units reads as it does on a screen, and a line of one unit stays
// visible on paper.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace platform {

// The names of the desktop's printers, the default one first; empty when none.
QStringList printer_names();

class PrintJob {
 public:
  PrintJob();
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // False when the default device could not be prepared.
  bool valid() const;
  // The print dialog, preset to landscape: a printer, or a PDF file (proposed as
  // `pdf_path` when the desktop has no printer, else named after the document).
  // True when the user confirmed.
  bool setup(QWidget* parent, const QString& document_name, const QString& pdf_path);
  // The chosen printer's name, or the PDF file's path.
  QString device_name() const;

  // Opens a document on the chosen device; false when it did not start (a PDF
  // file that cannot be written, a printer that refuses the job).
  bool begin(const QString& document_name);
  bool active() const;
  // The next page to draw on: the first one is the document's own.
  bool start_page();
  // Ends the document (the file is complete, the job is sent).
  void end();

  // The printable width and height of a page, in device units.
  int page_width() const;
  int page_height() const;
  // The painter of the open document, null when none is open.
  QPainter* painter();

 private:
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  bool page_started_ = false;
};

// Replaces the print dialog: the hook gets the device as the dialog would show
// it and returns whether it is confirmed, having set what a user would (tests
// print to a PDF file without a dialog). An empty hook restores the dialog.
using PrintSetupHook = std::function<bool(QPrinter& printer)>;
void set_print_setup_hook(PrintSetupHook hook);

}  // namespace platform
