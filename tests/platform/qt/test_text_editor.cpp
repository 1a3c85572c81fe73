/*
 * Tests which command opens a text file. text_editor_launch reads VISUAL, then EDITOR, then
 * DOR32_EDITOR_TERMINAL, and returns the command, its kind, the variable it came from and any
 * problem. terminal_emulator picks the terminal that a terminal editor runs in. The fixture saves
 * the variables it changes and clears the editor ones. It also fills a temporary folder with stub
 * scripts, and everything is put back in TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/qt/text_editor.h"
#include "tests/nom_temporaire.h"

namespace fs = std::filesystem;

namespace {

// The variables the choice reads, put back after each test.
class TextEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    // Whether each variable was set is saved along with its value, so that an unset variable is
    // unset again rather than left empty.
    for (const char* v : noms) gardees.push_back({v, qgetenv(v), qEnvironmentVariableIsSet(v)});
    for (const char* v : {"VISUAL", "EDITOR", "TERMINAL", "DOR32_EDITOR_TERMINAL"}) qunsetenv(v);
    dossier = chemin_temporaire("editeurs_texte");
    fs::remove_all(dossier);
    fs::create_directories(dossier / "vide");
    // Each stub script only exits 0. editor is a link to nano, and its row expects the terminal
    // kind while the command keeps the link's own path.
    for (const char* nom : {"vim", "kate", "emacs", "nano", "terminal"}) programme(nom);
    fs::create_symlink(dossier / "nano", dossier / "editor");
  }
  void TearDown() override {
    for (const auto& g : gardees) {
      if (g.existe) qputenv(g.nom, g.valeur);
      else qunsetenv(g.nom);
    }
    fs::remove_all(dossier);
  }
  QString chemin(const char* nom) const { return QString::fromStdString((dossier / nom).string()); }
  void programme(const char* nom) {
    std::ofstream(dossier / nom) << "#!/bin/sh\nexit 0\n";
    // owner_all makes the script executable, so it counts as a program.
    fs::permissions(dossier / nom, fs::perms::owner_all);
  }

  struct gardee {
    const char* nom;
    QByteArray valeur;
    bool existe;
  };
  static constexpr const char* noms[] = {"VISUAL", "EDITOR", "TERMINAL", "DOR32_EDITOR_TERMINAL", "PATH"};
  std::vector<gardee> gardees;
  fs::path dossier;
};

}  // namespace

// Which program runs, with which arguments, for each setting: the file is always
// one argument of its own, and a terminal editor runs inside the terminal.
TEST_F(TextEditor, GraphicalDirectlyTerminalInsideATerminal) {
  // Spaces, quotes and an apostrophe in the file name must still end up as one unquoted argument.
  const QString f = QStringLiteral("/tmp/a folder/it's \"here\".LOG");
  const QString vim = chemin("vim"), kate = chemin("kate"), emacs = chemin("emacs"), term = chemin("terminal");
  qputenv("TERMINAL", term.toUtf8());
  struct cas {
    const char* visual;
    const char* editor;
    const char* force;  // DOR32_EDITOR_TERMINAL
    QStringList commande;
    platform::EditorKind genre;
    const char* origine;
  };
  using K = platform::EditorKind;
  // VISUAL wins over EDITOR unless it is blank. Extra words become separate arguments. -g and -nw
  // change the kind of the same editor. The DOR32_EDITOR_TERMINAL value 1 forces a terminal and 0
  // keeps one out. A terminal command is TERMINAL followed by -e.
  const cas table[] = {
      {"kate -n", "vim", nullptr, {kate, "-n", f}, K::graphical, "VISUAL"},
      {nullptr, "vim", nullptr, {term, "-e", vim, f}, K::terminal, "EDITOR"},
      {"  ", "vim -u NONE", nullptr, {term, "-e", vim, "-u", "NONE", f}, K::terminal, "EDITOR"},
      {"vim -g", nullptr, nullptr, {vim, "-g", f}, K::graphical, "VISUAL"},
      {"emacs", nullptr, nullptr, {emacs, f}, K::graphical, "VISUAL"},
      {"emacs -nw", nullptr, nullptr, {term, "-e", emacs, "-nw", f}, K::terminal, "VISUAL"},
      {"editor", nullptr, nullptr, {term, "-e", chemin("editor"), f}, K::terminal, "VISUAL"},
      {"kate", nullptr, "1", {term, "-e", kate, f}, K::terminal, "VISUAL"},
      {"vim", nullptr, "0", {vim, f}, K::graphical, "VISUAL"},
  };
  for (const cas& c : table) {
    // The editors are named by their path here, as a user may name them.
    auto complet = [&](const char* v) {
      const QString t = QString::fromUtf8(v);
      // Blank values stay as given so the blank case really is blank; other values get the folder
      // prefix before their first word.
      return t.trimmed().isEmpty() ? t : QString::fromStdString(dossier.string()) + "/" + t;
    };
    if (c.visual) qputenv("VISUAL", complet(c.visual).toUtf8());
    else qunsetenv("VISUAL");
    if (c.editor) qputenv("EDITOR", complet(c.editor).toUtf8());
    else qunsetenv("EDITOR");
    if (c.force) qputenv("DOR32_EDITOR_TERMINAL", c.force);
    else qunsetenv("DOR32_EDITOR_TERMINAL");
    const platform::EditorLaunch l = platform::text_editor_launch(f);
    SCOPED_TRACE(std::string(c.visual ? c.visual : "-") + " / " + (c.editor ? c.editor : "-"));
    EXPECT_TRUE(l.problem.isEmpty()) << l.problem.toStdString();
    EXPECT_EQ(l.command, c.commande);
    EXPECT_EQ(l.kind, c.genre);
    EXPECT_EQ(l.origin, QString::fromLatin1(c.origine));
  }
}

TEST_F(TextEditor, TheKnownTerminalsAndTheirOptions) {
  qputenv("TERMINAL", "gnome-terminal");
  // With PATH holding only the empty folder, TERMINAL names nothing that can run.
  qputenv("PATH", QByteArray::fromStdString((dossier / "vide").string()));
  EXPECT_TRUE(platform::terminal_emulator().isEmpty()) << "TERMINAL names no program of PATH";
  for (const char* nom : {"gnome-terminal", "xterm"}) programme(nom);
  qputenv("PATH", QByteArray::fromStdString(dossier.string()));
  EXPECT_EQ(platform::terminal_emulator(), QStringList({"gnome-terminal", "--wait", "--"}));
  qunsetenv("TERMINAL");
  EXPECT_EQ(platform::terminal_emulator(), QStringList({"gnome-terminal", "--wait", "--"}));
  // Without TERMINAL, the search takes gnome-terminal while it exists, then xterm.
  // x-terminal-emulator is chosen over xterm once it exists.
  fs::remove(dossier / "gnome-terminal");
  EXPECT_EQ(platform::terminal_emulator(), QStringList({"xterm", "-e"}));
  programme("x-terminal-emulator");
  EXPECT_EQ(platform::terminal_emulator(), QStringList({"x-terminal-emulator", "-e"})) << "Debian's choice first";
}

// What cannot start says which editor and why, before anything is started.
TEST_F(TextEditor, WhatCannotStartSaysWhy) {
  qputenv("PATH", QByteArray::fromStdString((dossier / "vide").string()));
  qputenv("VISUAL", "/nonexistent/editor");
  platform::EditorLaunch l = platform::text_editor_launch("/tmp/x.txt");
  EXPECT_TRUE(l.command.isEmpty());
  EXPECT_TRUE(l.problem.contains("/nonexistent/editor")) << l.problem.toStdString();
  EXPECT_TRUE(l.problem.contains("VISUAL")) << l.problem.toStdString();
  // edit_text_file reports the same problem and starts nothing.
  const platform::EditResult r = platform::edit_text_file(nullptr, QStringLiteral("/tmp/x.txt"), platform::EditWait::editor);
  EXPECT_FALSE(r.started);
  EXPECT_EQ(r.problem, l.problem);

  qunsetenv("VISUAL");
  // vim needs a terminal, and with TERMINAL unset and an empty PATH none is found.
  qputenv("EDITOR", chemin("vim").toUtf8());
  l = platform::text_editor_launch("/tmp/x.txt");
  EXPECT_TRUE(l.command.isEmpty());
  EXPECT_TRUE(l.problem.contains("no terminal emulator")) << l.problem.toStdString();

  qunsetenv("EDITOR");
  // With neither variable set, the choice falls to xdg-open. It fails while xdg-open is missing
  // from PATH, and once found the command is its name and the file, with the opener kind.
  l = platform::text_editor_launch("/tmp/x.txt");
  EXPECT_EQ(l.editor, "xdg-open");
  EXPECT_TRUE(l.problem.contains("xdg-open was not found")) << l.problem.toStdString();
  programme("xdg-open");
  qputenv("PATH", QByteArray::fromStdString(dossier.string()));
  l = platform::text_editor_launch("/tmp/x.txt");
  EXPECT_EQ(l.command, QStringList({"xdg-open", "/tmp/x.txt"}));
  EXPECT_EQ(l.kind, platform::EditorKind::opener);
}
