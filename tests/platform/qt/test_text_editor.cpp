#include <gtest/gtest.h>

#include "platform/qt/text_editor.h"

TEST(TextEditor, VisualThenEditorThenTheDesktop) {
  const QByteArray visuel = qgetenv("VISUAL"), editeur = qgetenv("EDITOR");
  const QString chemin = QStringLiteral("/tmp/a folder/it's \"here\".LOG");
  qputenv("VISUAL", "kate -n");
  qputenv("EDITOR", "vi");
  EXPECT_EQ(platform::text_editor_command(chemin), QStringList({"kate", "-n", chemin}));
  qunsetenv("VISUAL");
  EXPECT_EQ(platform::text_editor_command(chemin), QStringList({"vi", chemin}));
  qputenv("EDITOR", "  ");
  EXPECT_EQ(platform::text_editor_command(chemin), QStringList({"xdg-open", chemin}));
  qputenv("VISUAL", visuel);
  qputenv("EDITOR", editeur);
  if (visuel.isNull()) qunsetenv("VISUAL");
  if (editeur.isNull()) qunsetenv("EDITOR");
}

TEST(TextEditor, AnEditorThatCannotStartIsReported) {
  const QByteArray visuel = qgetenv("VISUAL");
  qputenv("VISUAL", "/nonexistent/editor");
  EXPECT_FALSE(platform::edit_text_file(nullptr, QStringLiteral("/tmp/x.txt")));
  qputenv("VISUAL", visuel);
  if (visuel.isNull()) qunsetenv("VISUAL");
}
