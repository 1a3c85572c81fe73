// Turns the user guide of one language (Markdown in the source tree) into the
// PDF manual that Help > Summary opens, at build time, with Qt's own PDF writer.
//   manuel_pdf GUIDE.md MANUAL.pdf "Title"
// A line "<!-- help N -->" before a heading names that section after the help
// number a window asks for; the page where each such section begins is written
// into the PDF's metadata as "<nexo:sections>N=page ...</nexo:sections>", which
// the Help of the windows reads to open the viewer at that page. A line
// "<!-- contents -->" before a list of "N. Title" lines gets each line's page.
#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <cstdio>
#include <map>
#include <vector>

namespace {

struct guide {
  QStringList lignes;             // the Markdown without the marks
  std::map<int, int> aides;       // help number -> heading number (from 0)
  std::vector<int> sommaire;      // lines of the contents list
  std::vector<QString> titres;    // heading texts, in order
};

bool titre(const QString& ligne) { return ligne.startsWith(QLatin1Char('#')); }

QString texte_titre(const QString& ligne) {
  QString t = ligne;
  while (t.startsWith(QLatin1Char('#'))) t.remove(0, 1);
  return t.trimmed();
}

guide lit_guide(const QString& texte) {
  static const QRegularExpression marque_aide(QStringLiteral("^<!--\\s*help\\s+(\\d+)\\s*-->\\s*$"));
  static const QRegularExpression marque_sommaire(QStringLiteral("^<!--\\s*contents\\s*-->\\s*$"));
  static const QRegularExpression ligne_sommaire(QStringLiteral("^\\d+\\.\\s"));
  guide g;
  std::vector<int> en_attente;
  bool dans_code = false, dans_sommaire = false;
  bool apres_code = false;  // the last line that is not blank closed an example
  for (const QString& ligne : texte.split(QLatin1Char('\n'))) {
    if (ligne.startsWith(QStringLiteral("```"))) {
      // Two examples in a row are laid out as one grey block: a blank paragraph parts them.
      if (!dans_code && apres_code) {
        g.lignes.push_back(QString(QChar(0x00A0)));
        g.lignes.push_back(QString());
      }
      apres_code = dans_code;
      dans_code = !dans_code;
    } else if (!dans_code && !ligne.trimmed().isEmpty()) {
      apres_code = false;
    }
    if (!dans_code) {
      const auto m = marque_aide.match(ligne);
      if (m.hasMatch()) {
        en_attente.push_back(m.captured(1).toInt());
        continue;
      }
      if (marque_sommaire.match(ligne).hasMatch()) {
        dans_sommaire = true;
        continue;
      }
      if (titre(ligne)) {
        for (int n : en_attente) g.aides[n] = static_cast<int>(g.titres.size());
        en_attente.clear();
        g.titres.push_back(texte_titre(ligne));
        dans_sommaire = false;
      } else if (dans_sommaire && ligne_sommaire.match(ligne).hasMatch()) {
        g.sommaire.push_back(static_cast<int>(g.lignes.size()));
      }
    }
    g.lignes.push_back(ligne);
  }
  return g;
}

// The page (from 1) of each heading of the document laid out on pages of that height.
std::vector<int> pages_titres(QTextDocument& document, qreal hauteur) {
  std::vector<int> pages;
  QAbstractTextDocumentLayout* mise_en_page = document.documentLayout();
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
    if (b.blockFormat().headingLevel() > 0)
      pages.push_back(static_cast<int>(mise_en_page->blockBoundingRect(b).top() / hauteur) + 1);
  return pages;
}

// Each item of the contents list ("N. Title", the number being the list's) followed by
// the page of the heading that bears its text; false when an item names no heading.
bool ecrit_sommaire(QTextDocument& document, const guide& g, const std::vector<int>& pages, const QString& mot_page) {
  if (g.sommaire.empty()) return true;
  std::vector<std::pair<QTextBlock, int>> articles;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() == 2 && !articles.empty()) break;  // past the contents
    QTextList* liste = b.textList();
    if (!liste) continue;
    const QString texte = QStringLiteral("%1. %2").arg(liste->itemNumber(b) + 1).arg(b.text().trimmed());
    for (size_t t = 0; t < g.titres.size() && t < pages.size(); ++t)
      if (g.titres[t] == texte) articles.emplace_back(b, pages[t]);
  }
  if (articles.size() != g.sommaire.size()) return false;
  QTextCursor edition(&document);
  edition.beginEditBlock();
  for (const auto& [b, page] : articles) {
    edition.setPosition(b.position() + b.length() - 1);
    edition.insertText(QStringLiteral(" — %1 %2").arg(mot_page).arg(page));
  }
  edition.endEditBlock();
  return true;
}

QByteArray xmp(const QString& titre_pdf, const QString& sections) {
  const QByteArray t = titre_pdf.toHtmlEscaped().toUtf8();
  return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
         "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
         "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
         "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
         " xmlns:nexo=\"urn:oska-tandoril:nexo32:manual\">\n"
         "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
         t +
         "</rdf:li></rdf:Alt></dc:title>\n"
         "<nexo:sections>" +
         sections.toUtf8() +
         "</nexo:sections>\n"
         "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s GUIDE.md MANUAL.pdf TITLE\n", argv[0]);
    return 2;
  }
  // A build step shows nothing: no display is needed to lay out text.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication appli(argc, argv);

  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  const guide g = lit_guide(QString::fromUtf8(source.readAll()));
  const QString titre_pdf = QString::fromUtf8(argv[3]);
  // The word before a page number in the contents, the same in both languages.
  const QString mot_page = QStringLiteral("page");

  // Written beside and renamed over the old manual, so a failed build leaves none half written.
  const QString cible = QString::fromLocal8Bit(argv[2]);
  const QString provisoire = cible + QStringLiteral(".tmp");
  {
    QPdfWriter pdf(provisoire);
    pdf.setResolution(300);
    pdf.setTitle(titre_pdf);
    pdf.setCreator(QStringLiteral("dor32nexo"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                  QPageLayout::Millimeter));
    const QRectF zone = pdf.pageLayout().paintRectPixels(pdf.resolution());
    const QFont police(QStringLiteral("Liberation Sans"), 10);
    // The foot of each page keeps a line for its number.
    const qreal pied = 2.5 * police.pointSizeF() * pdf.resolution() / 72.0;
    const qreal hauteur = zone.height() - pied;

    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setDefaultFont(police);
    document.documentLayout()->setPaintDevice(&pdf);
    document.setPageSize(QSizeF(zone.width(), hauteur));
    auto mise_en_page = [&](const QString& markdown) {
      document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
      // The formats below are laid out once, at the end of the edit.
      QTextCursor edition(&document);
      edition.beginEditBlock();
      // Tables get room around their cells and code a grey ground, at the printer's resolution.
      const qreal point = pdf.resolution() / 72.0;
      for (QTextFrame* cadre : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(cadre)) {
          QTextTableFormat f = table->format();
          f.setCellPadding(0.6 * point);
          f.setCellSpacing(0);
          f.setBorder(0.5 * point);
          f.setBorderBrush(QColor(0x99, 0x99, 0x99));
          f.setBorderCollapse(true);
          table->setFormat(f);
        }
      // Each chapter starts a page, so that Help shows its heading at the top.
      bool premier = true;
      for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().hasProperty(QTextFormat::BlockCodeFence)) {
          QTextBlockFormat f = b.blockFormat();
          f.setBackground(QColor(0xF0, 0xF0, 0xF0));
          QTextCursor(b).setBlockFormat(f);
          continue;
        }
        if (b.blockFormat().headingLevel() != 2) continue;
        if (!premier) {
          QTextBlockFormat f = b.blockFormat();
          f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
          QTextCursor(b).setBlockFormat(f);
        }
        premier = false;
      }
      edition.endEditBlock();
      return pages_titres(document, hauteur);
    };
    // The contents take the pages of the headings, written into the laid out document:
    // a contents line is short and ends its page before the first chapter, so no page
    // break moves, which the new layout checks.
    std::vector<int> pages = mise_en_page(g.lignes.join(QLatin1Char('\n')));
    if (!ecrit_sommaire(document, g, pages, mot_page) || pages_titres(document, hauteur) != pages) {
      std::fprintf(stderr, "%s: the contents moved the chapters of %s\n", argv[0], argv[1]);
      return 1;
    }
    document.setMetaInformation(QTextDocument::DocumentTitle, titre_pdf);

    QStringList sections;
    for (const auto& [aide, t] : g.aides)
      if (t < static_cast<int>(pages.size())) sections << QStringLiteral("%1=%2").arg(aide).arg(pages[t]);
    pdf.setDocumentXmpMetadata(xmp(titre_pdf, sections.join(QLatin1Char(' '))));

    QPainter peintre(&pdf);
    const int nombre_pages = document.pageCount();
    for (int p = 0; p < nombre_pages; ++p) {
      if (p > 0) pdf.newPage();
      peintre.save();
      peintre.translate(0, -p * hauteur);
      QAbstractTextDocumentLayout::PaintContext contexte;
      contexte.clip = QRectF(0, p * hauteur, zone.width(), hauteur);
      peintre.setClipRect(contexte.clip);
      document.documentLayout()->draw(&peintre, contexte);
      peintre.restore();
      peintre.setFont(police);
      peintre.drawText(QRectF(0, hauteur, zone.width(), pied), Qt::AlignRight | Qt::AlignBottom, QString::number(p + 1));
    }
  }
  QFile::remove(cible);
  if (!QFile::rename(provisoire, cible)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
