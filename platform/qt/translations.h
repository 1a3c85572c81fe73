#pragma once
// A program's compiled translations (Qt Linguist files embedded as resources)
// and Qt's own texts of the same language (standard buttons, file dialogs),
// installed on the application together: the simulator and its companions load
// them alike.
#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

namespace platform {

class Translations {
 public:
  Translations() = default;
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // Installs `resource`: a folder (ending in '/') holds one file per part of the
  // program, all installed; any other name is that file alone. Qt's texts follow
  // when the system has them. False when no file could be loaded (nothing installed).
  bool install(const QString& resource);
  // Takes them off the application, as the end of this object does.
  void remove();

 private:
  std::vector<std::unique_ptr<QTranslator>> program_;
  std::unique_ptr<QTranslator> qt_;
};

}  // namespace platform
