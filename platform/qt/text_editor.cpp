#include "platform/qt/text_editor.h"

#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/qt/tr_text.h"

namespace platform {

namespace {

constexpr const char* contexte_editeur_texte = "text_editor";
QString tr_(const char* t) { return platform::tr_text(contexte_editeur_texte, t); }

// The name of a program without its folder and without a Debian suffix
// ("/usr/bin/vim.basic" gives "vim").
QString nom_court(const QString& programme) {
  const QString nom = QFileInfo(programme).fileName();
  const qsizetype point = nom.indexOf(QLatin1Char('.'));
  return point > 0 ? nom.left(point) : nom;
}

// The program as it would run: a name is looked up in PATH.
QString executable(const QString& programme) {
  if (programme.contains(QLatin1Char('/'))) {
    const QFileInfo f(programme);
    return f.isFile() && f.isExecutable() ? f.absoluteFilePath() : QString();
  }
  return QStandardPaths::findExecutable(programme);
}

bool editeur_en_terminal(const QString& nom, const QStringList& options) {
  static const QStringList terminal = {
      "vi",   "vim",  "nvim", "view", "vimdiff", "ex",  "nvi",  "elvis", "vis",   "nano",  "rnano", "pico",
      "joe",  "jmacs", "jpico", "jstar", "mg",   "micro", "ne",  "mcedit", "ed",  "jed",   "zile",  "kak",
      "hx",   "helix", "le",   "tilde", "dte",   "mle", "amp",  "e3",    "ee",    "aee"};
  if (nom == QLatin1String("emacs") || nom == QLatin1String("emacsclient")) {
    for (const QString& o : options)
      if (o == QLatin1String("-nw") || o == QLatin1String("--no-window-system") || o == QLatin1String("-t") ||
          o == QLatin1String("--tty"))
        return true;
    return false;
  }
  // "vim -g" is the graphical Vim.
  if ((nom == QLatin1String("vim") || nom == QLatin1String("nvim")) && options.contains(QLatin1String("-g")))
    return false;
  return terminal.contains(nom);
}

struct terminal_connu {
  const char* nom;
  QStringList avant;  // the options before the command
};

// How each emulator runs a command and stays until it ends; others take -e.
QStringList options_terminal(const QString& programme) {
  static const terminal_connu connus[] = {
      {"gnome-terminal", {"--wait", "--"}},
      {"xfce4-terminal", {"--disable-server", "-x"}},
      {"mate-terminal", {"-x"}},
      {"kitty", {}},
      {"foot", {}},
  };
  const QString nom = QFileInfo(programme).fileName();
  for (const terminal_connu& t : connus)
    if (nom == QLatin1String(t.nom)) return t.avant;
  return {QStringLiteral("-e")};
}

}  // namespace

bool is_terminal_editor(const QStringList& editor) {
  if (editor.isEmpty()) return false;
  const QString choix = qEnvironmentVariable("DOR32_EDITOR_TERMINAL").trimmed().toLower();
  if (choix == QLatin1String("1") || choix == QLatin1String("yes") || choix == QLatin1String("true")) return true;
  if (choix == QLatin1String("0") || choix == QLatin1String("no") || choix == QLatin1String("false")) return false;
  const QStringList options = editor.mid(1);
  if (editeur_en_terminal(nom_court(editor.first()), options)) return true;
  // Debian's "editor" and "vi" are links to the chosen one (nano, vim.basic...).
  const QString chemin = executable(editor.first());
  if (chemin.isEmpty()) return false;
  const QString cible = QFileInfo(chemin).canonicalFilePath();
  return !cible.isEmpty() && editeur_en_terminal(nom_court(cible), options);
}

QStringList terminal_emulator() {
  const QStringList choisi = QProcess::splitCommand(qEnvironmentVariable("TERMINAL"));
  if (!choisi.isEmpty() && !executable(choisi.first()).isEmpty()) return choisi + options_terminal(choisi.first());
  for (const char* nom : {"x-terminal-emulator", "gnome-terminal", "konsole", "xfce4-terminal", "mate-terminal",
                          "lxterminal", "kitty", "alacritty", "foot", "xterm"}) {
    const QString programme = QString::fromLatin1(nom);
    if (!executable(programme).isEmpty()) return QStringList{programme} + options_terminal(programme);
  }
  return {};
}

EditorLaunch text_editor_launch(const QString& path) {
  EditorLaunch l;
  for (const char* variable : {"VISUAL", "EDITOR"}) {
    // A setting such as "kate -n" names the program and its own options.
    const QStringList editeur = QProcess::splitCommand(qEnvironmentVariable(variable));
    if (editeur.isEmpty()) continue;
    l.editor = editeur.join(QLatin1Char(' '));
    l.origin = QString::fromLatin1(variable);
    if (executable(editeur.first()).isEmpty()) {
      l.problem = tr_("%1 (set in %2) was not found or is not an executable program.").arg(editeur.first(), l.origin);
      return l;
    }
    if (is_terminal_editor(editeur)) {
      l.kind = EditorKind::terminal;
      const QStringList terminal = terminal_emulator();
      if (terminal.isEmpty()) {
        l.problem = tr_("%1 (set in %2) runs in a terminal, and no terminal emulator was found "
                        "(set TERMINAL, or install x-terminal-emulator).")
                        .arg(l.editor, l.origin);
        return l;
      }
      l.command = terminal + editeur;
    } else {
      l.kind = EditorKind::graphical;
      l.command = editeur;
    }
    l.command << path;
    return l;
  }
  l.editor = QStringLiteral("xdg-open");
  l.kind = EditorKind::opener;
  if (executable(l.editor).isEmpty()) {
    l.problem = tr_("Neither VISUAL nor EDITOR is set, and the desktop's opener xdg-open was not found "
                    "(install xdg-utils, or set VISUAL or EDITOR).");
    return l;
  }
  l.command = {l.editor, path};
  return l;
}

namespace {

// The last line the program wrote on its error output, to say why it failed.
QString derniere_ligne(const QString& fichier) {
  QFile f(fichier);
  if (!f.open(QIODevice::ReadOnly)) return {};
  if (f.size() > 4096) f.seek(f.size() - 4096);
  const QStringList lignes = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (qsizetype i = lignes.size() - 1; i >= 0; --i) {
    const QString l = lignes[i].trimmed();
    if (!l.isEmpty()) return l.left(200);
  }
  return {};
}

// The loops of the waits under way, innermost last.
std::vector<QEventLoop*> boucles_attente;

QString qui(const EditorLaunch& l) {
  if (l.kind == EditorKind::terminal) return tr_("%1 (in %2)").arg(l.editor, l.command.first());
  return l.editor;
}

// The window of the wait: what is edited, and the button that stops waiting.
struct fenetre_attente {
  QDialog boite;
  QLabel* texte = nullptr;
  QPushButton* bouton = nullptr;

  fenetre_attente(QWidget* principale, const QString& path, const EditorLaunch& l) {
    boite.setObjectName(QLatin1String(editor_wait_name));
    boite.setWindowTitle(tr_("Text editor"));
    boite.setWindowModality(Qt::ApplicationModal);
    auto* disposition = new QVBoxLayout(&boite);
    texte = new QLabel(tr_("%1\nis open in %2.\nThe simulator goes on meanwhile.").arg(path, qui(l)), &boite);
    texte->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bouton = new QPushButton(tr_("Stop waiting"), &boite);
    bouton->setObjectName(QLatin1String(editor_wait_button));
    disposition->addWidget(texte);
    disposition->addWidget(bouton, 0, Qt::AlignRight);
    // Above the main window, which refuses input meanwhile (the box is no child
    // of it, or it would refuse input too).
    if (principale) {
      boite.winId();
      if (QWindow* w = boite.windowHandle()) w->setTransientParent(principale->windowHandle());
      boite.adjustSize();
      boite.move(principale->geometry().center() - boite.rect().center());
    }
  }
  // The launcher handed the file over and ended: the user says when it is saved.
  void attend_utilisateur(const QString& path) {
    texte->setText(tr_("%1\nis open in its editor.\nSave it there, then choose Done.").arg(path));
    bouton->setText(tr_("Done"));
  }
};

}  // namespace

EditResult edit_text_file(QWidget* owner, const QString& path, EditWait wait) {
  const EditorLaunch l = text_editor_launch(path);
  EditResult r;
  r.editor = l.editor;
  r.problem = l.problem;
  if (!r.problem.isEmpty()) return r;

  // No pipe to this program: an editor left running must never write into a
  // closed pipe once the simulator is gone.
  auto editeur = std::make_unique<QProcess>();
  editeur->setProgram(l.command.first());
  editeur->setArguments(l.command.mid(1));
  editeur->setWorkingDirectory(QFileInfo(path).absolutePath());
  editeur->setStandardInputFile(QProcess::nullDevice());
  editeur->setStandardOutputFile(QProcess::nullDevice());
  if (wait == EditWait::none) {
    editeur->setStandardErrorFile(QProcess::nullDevice());
    r.started = editeur->startDetached();
    if (!r.started) r.problem = tr_("%1 could not be started.").arg(qui(l));
    return r;
  }
  QTemporaryFile erreurs(QDir::tempPath() + QStringLiteral("/dor32_editeur_XXXXXX.err"));
  if (erreurs.open()) editeur->setStandardErrorFile(erreurs.fileName());

  editeur->start();
  // Only the start itself is waited for here (a fork and an exec).
  if (!editeur->waitForStarted()) {
    r.problem = tr_("%1 could not be started: %2").arg(qui(l), editeur->errorString());
    return r;
  }
  QPointer<QWidget> principale = owner ? owner->window() : nullptr;
  fenetre_attente attente(principale, path, l);
  QEventLoop boucle;
  bool fini = false;
  QObject::connect(editeur.get(), &QProcess::finished, &boucle, [&](int code, QProcess::ExitStatus etat) {
    fini = true;
    const bool reussi = etat == QProcess::NormalExit && code == 0;
    if (reussi && wait == EditWait::editing && l.kind != EditorKind::graphical) {
      attente.attend_utilisateur(path);
      return;
    }
    boucle.quit();
  });
  QObject::connect(attente.bouton, &QPushButton::clicked, &boucle, &QEventLoop::quit);
  // Closed by its title bar or by the end of the session: the wait ends too.
  QObject::connect(&attente.boite, &QDialog::finished, &boucle, &QEventLoop::quit);
  const bool active = principale && principale->isEnabled();
  if (active) principale->setEnabled(false);
  attente.boite.show();
  boucles_attente.push_back(&boucle);
  boucle.exec();
  boucles_attente.erase(std::find(boucles_attente.begin(), boucles_attente.end(), &boucle));
  attente.boite.hide();
  if (active && principale) principale->setEnabled(true);

  if (!fini) {
    // The user stopped waiting: the editor goes on by itself. Its QProcess is
    // kept until it ends, never destroyed while it runs (that would end it).
    QProcess* seul = editeur.release();
    QObject::connect(seul, &QProcess::finished, seul, &QObject::deleteLater);
    r.started = true;
    return r;
  }
  if (editeur->exitStatus() != QProcess::NormalExit) {
    r.problem = tr_("%1 stopped abnormally.").arg(qui(l));
  } else if (editeur->exitCode() != 0) {
    r.problem = tr_("%1 ended with status %2.").arg(qui(l)).arg(editeur->exitCode());
  }
  if (!r.problem.isEmpty()) {
    const QString cause = derniere_ligne(erreurs.fileName());
    if (!cause.isEmpty()) r.problem += QLatin1Char(' ') + cause;
    return r;
  }
  r.started = true;
  return r;
}

int editor_waits() { return static_cast<int>(boucles_attente.size()); }

void end_editor_waits() {
  for (QEventLoop* b : boucles_attente) b->quit();
}

}  // namespace platform
