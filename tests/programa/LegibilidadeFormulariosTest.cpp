// Every form the program registers, as a clerk sees it at the main window's
// smallest size: each caption, button, group title, tab and grid header must
// show its whole text in the part of it that is really on screen, and no two
// widgets side by side may cover each other. The forms come from the
// registry itself, so a form registered later is checked without a new line.
// With CARTORIO_TELAS set to a folder, each state checked is also written
// there as a PNG for a reviewer.
#include "core/system/Mensagem.h"
#include "core/widgets/Contraste.h"
#include "core/widgets/FrmMensagem.h"
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "birth/nascimento/PaisSocioafetivos.h"
#include "core/base/Datas.h"
#include "core/state/DataServidor.h"
#include "death/ObitoCTR.h"
#include "birth/nascimento/NascimentoCTR.h"
#include "entries/averbacao/AbreAverbacao.h"
#include "entries/comum/FormRegistroCivil.h"
#include "livroe/averbacoes/FrmAverbacao.h"
#include "livroe/registro/LivroECTR.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "sirc/exporta/FrmExportaSIRCRegistro.h"
#include "sirc/exporta/FrmUsuarioSenhaSIRC.h"
#include "exports/comunicacao/FrmExportaCRCComunicacao.h"
#include "exports/crc/FrmExportaCRCRegistro.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "core/state/CatalogoConfiguracoes.h"
#include "core/state/InfoConexao.h"
#include "core/system/Embaralha.h"
#include "registers/configuracoes/ConfiguracaoCTR.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/cadastro/FrmCadastro.h"
#include "shell/principal/FrmPrincipal.h"
#include "programa/TraducoesQt.h"
#include "shell/principal/Ribbon.h"
#include "tests/programa/RegistrosLongos.h"
#include "tests/support/ApresentadorGravador.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>

namespace {

// How much of a value longer than a line a field shows at least.
constexpr int CARACTERES_LINHA = 40;
// A field of at most this many characters is short: a number, an hour, a DDD.
constexpr int CARACTERES_CURTO = 8;

// The main window's smallest size.
constexpr int LARGURA_MINIMA = 1024;
constexpr int ALTURA_MINIMA = 740;

void Processa()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

QString SemMnemonico(QString p_Texto)
{
    p_Texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    p_Texto.remove(QLatin1Char('&'));
    p_Texto.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return p_Texto;
}

int LarguraTexto(const QFontMetrics& p_Fm, const QString& p_Texto)
{
    int maior = 0;
    for (const QString& linha : p_Texto.split(QLatin1Char('\n')))
        maior = std::max(maior, p_Fm.horizontalAdvance(linha.trimmed()));
    return maior;
}

// Widgets whose children are their own parts, not the form's.
bool Atomico(const QWidget* w)
{
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QScrollBar*>(w) ||
           qobject_cast<const QProgressBar*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

bool Interno(const QWidget* w) { return w->objectName().startsWith(QLatin1String("qt_")); }

// A name that finds the widget: its own, or its class under its named parent.
QString Nome(const QWidget* w)
{
    QString nome = w->objectName();
    if (nome.isEmpty() || nome == QLatin1String("SubLabel") || Interno(w)) {
        QString pai;
        for (const QWidget* p = w->parentWidget(); p && pai.isEmpty(); p = p->parentWidget())
            if (!p->objectName().isEmpty() && !Interno(p))
                pai = p->objectName();
        nome = pai + QLatin1Char('/') + (nome.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : nome);
    }
    return nome;
}

class TVerificacao {
public:
    // p_Celulas: grid cells are read too; p_Inteiros: a record's every field
    // shows its whole value and a short one keeps to its content.
    TVerificacao(QWidget& p_Janela, QString p_Estado, bool p_Celulas = false, bool p_Inteiros = false)
        : m_Janela(p_Janela)
        , m_Estado(std::move(p_Estado))
        , m_Celulas(p_Celulas)
        , m_Inteiros(p_Inteiros)
    {
    }

    QStringList Verifica()
    {
        Percorre(&m_Janela);
        return m_Falhas;
    }

private:
    // The part of w on screen, in w's own coordinates: inside every ancestor
    // up to the window (scrolled into view inside a scroll area), and not
    // under a sibling (of w or of an ancestor) drawn after it.
    QRegion Visivel(const QWidget* w) const
    {
        const QWidget* janela = w->window();
        QPoint origem = w->mapTo(janela, QPoint(0, 0));
        QRegion regiao(QRect(origem, w->size()));
        for (const QWidget* atual = w; atual != janela && atual->parentWidget(); atual = atual->parentWidget()) {
            const QWidget* pai = atual->parentWidget();
            const QPoint origemPai = pai->mapTo(janela, QPoint(0, 0));
            const QRect area(origemPai, pai->size());
            // A scroll area's page is read by scrolling down to it: bring it into view first.
            auto* rolagem = qobject_cast<const QAbstractScrollArea*>(pai->parentWidget());
            if (rolagem && rolagem->viewport() == pai && !regiao.isEmpty()) {
                const QRect caixa = regiao.boundingRect();
                if (caixa.top() < area.top() || caixa.bottom() > area.bottom()) {
                    const QPoint passo(0, area.top() - caixa.top());
                    regiao.translate(passo);
                    origem += passo;
                }
            }
            regiao &= QRegion(area);
            const QObjectList& irmaos = pai->children();
            for (qsizetype i = irmaos.indexOf(const_cast<QWidget*>(atual)) + 1; i < irmaos.size(); ++i) {
                auto* irmao = qobject_cast<QWidget*>(irmaos[i]);
                if (irmao && irmao->isVisible() && !irmao->isWindow())
                    regiao -= QRegion(irmao->geometry().translated(origemPai));
            }
        }
        return regiao.translated(-origem);
    }

    // The widest visible run across the text's row, in w's coordinates.
    static int LarguraVisivel(const QRegion& p_Visivel, const QRect& p_Texto)
    {
        int maior = 0;
        const QRect linha(p_Texto.x(), p_Texto.center().y(), p_Texto.width(), 1);
        for (const QRect& r : p_Visivel.intersected(linha))
            maior = std::max(maior, r.width());
        return maior;
    }

    void Falha(const QWidget* w, const QString& p_Texto, int p_Precisa, int p_Mostra)
    {
        m_Falhas << QStringLiteral("%1 [%2]: %3 \"%4\" precisa de %5 px, mostra %6")
                        .arg(Nome(&m_Janela), m_Estado, Nome(w), p_Texto.simplified())
                        .arg(p_Precisa)
                        .arg(p_Mostra);
    }

    // The text needs p_Precisa pixels of the row p_Area (w's coordinates).
    void ConfereTexto(const QWidget* w, const QString& p_Texto, int p_Precisa, const QRect& p_Area)
    {
        if (p_Texto.trimmed().isEmpty())
            return;
        const int mostra = LarguraVisivel(Visivel(w), p_Area);
        if (mostra < p_Precisa)
            Falha(w, p_Texto, p_Precisa, mostra);
    }

    void ConfereLabel(const QLabel* l)
    {
        const QString texto = l->text();
        if (texto.isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(texto))
            return;
        const QRect conteudo = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const int moldura = l->width() - conteudo.width();
        if (l->wordWrap()) {
            const int altura = l->heightForWidth(l->width());
            const QRegion vis = Visivel(l);
            if (vis.boundingRect().height() < altura || vis.boundingRect().width() < l->width())
                Falha(l, texto, altura, vis.boundingRect().height());
            return;
        }
        ConfereTexto(l, texto, LarguraTexto(l->fontMetrics(), texto) + moldura, l->rect());
    }

    void ConfereBotao(const QAbstractButton* b)
    {
        const QString texto = SemMnemonico(b->text());
        if (texto.trimmed().isEmpty()) {
            // A button the clerk cannot tell what it does.
            auto* t = qobject_cast<const QToolButton*>(b);
            if (b->icon().isNull() && !(t && t->arrowType() != Qt::NoArrow) && !Visivel(b).isEmpty())
                m_Falhas << QStringLiteral("%1 [%2]: %3 não tem legenda nem imagem").arg(Nome(&m_Janela), m_Estado, Nome(b));
            return;
        }
        if (auto* t = qobject_cast<const QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly &&
                                                           !t->icon().isNull())
            return;
        int extra = 8;
        if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b))
            extra = b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                    b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b) + 2;
        auto* ferramenta = qobject_cast<const QToolButton*>(b);
        const bool textoAoLado = !ferramenta || ferramenta->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
        if (!b->icon().isNull() && textoAoLado)
            extra += b->iconSize().width() + 4;
        ConfereTexto(b, texto, LarguraTexto(b->fontMetrics(), texto) + extra, b->rect());
    }

    // A tick box or a choice shows the square or circle the clerk clicks:
    // its indicator is drawn, not left the colour of the background.
    void ConfereIndicador(const QAbstractButton* b)
    {
        QStyleOptionButton opcao;
        opcao.initFrom(b);
        const bool caixa = qobject_cast<const QCheckBox*>(b) != nullptr;
        const QRect area = b->style()->subElementRect(
            caixa ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opcao, b);
        if (area.isEmpty() || !Visivel(b).contains(area))
            return;
        const QImage imagem = const_cast<QAbstractButton*>(b)->grab(area).toImage();
        const QRgb primeira = imagem.pixel(0, 0);
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                if (imagem.pixel(x, y) != primeira)
                    return;
        m_Falhas << QStringLiteral("%1 [%2]: %3 \"%4\" não mostra a caixa de marcar")
                        .arg(Nome(&m_Janela), m_Estado, Nome(b), SemMnemonico(b->text()));
    }

    // The chosen value of a list shows whole in its edit field.
    void ConfereCombo(const QComboBox* c)
    {
        const QString texto = c->currentText();
        if (texto.trimmed().isEmpty() || c->isEditable())
            return;
        QStyleOptionComboBox opcao;
        opcao.initFrom(c);
        opcao.currentText = texto;
        const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, c);
        const int precisa = c->fontMetrics().horizontalAdvance(texto);
        if (campo.width() < precisa)
            Falha(c, texto, precisa, campo.width());
    }

    // A field shows its whole value; one longer than a line of the window
    // shows its start, across at least half the window.
    void ConfereCampo(const QLineEdit* e)
    {
        const QString texto = e->displayText();
        if (texto.trimmed().isEmpty())
            return;
        QStyleOptionFrame opcao;
        opcao.initFrom(e);
        opcao.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, e) : 0;
        const QRect conteudo = e->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, e);
        // The editor's inner margin of 2 pixels a side.
        const int cabe = std::min(conteudo.width(), LarguraVisivel(Visivel(e), e->rect())) - 4;
        const int precisa = e->fontMetrics().horizontalAdvance(texto);
        if (precisa <= cabe)
            return;
        // A value longer than a line shows from its start, at least 40 characters of it; on a
        // record's page, only one wider than the window itself, and then across half the window.
        if (!m_Inteiros && texto.size() > CARACTERES_LINHA && e->cursorPosition() == 0 &&
            cabe >= e->fontMetrics().horizontalAdvance(texto.left(CARACTERES_LINHA)))
            return;
        if (m_Inteiros && precisa > m_Janela.width() && e->cursorPosition() == 0 && cabe >= m_Janela.width() / 2)
            return;
        Falha(e, texto, precisa, cabe);
    }

    // A field of a few characters (an age, an hour, a DDD, a book, page or
    // term) is about as wide as they are, leaving the row to its neighbours.
    void ConfereCampoCurto(const QLineEdit* e)
    {
        // The characters it holds: its mask's places, or its limit.
        const int caracteres = e->inputMask().isEmpty() ? e->maxLength() : int(e->displayText().size());
        if (caracteres <= 0 || caracteres > CARACTERES_CURTO)
            return;
        const int cabe = e->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('W'))) + 30;
        if (e->width() > cabe)
            m_Falhas << QStringLiteral("%1 [%2]: %3 guarda %4 caracteres e ocupa %5 px (no máximo %6)")
                            .arg(Nome(&m_Janela), m_Estado, Nome(e))
                            .arg(caracteres)
                            .arg(e->width())
                            .arg(cabe);
    }

    // The cells of a grid's rows on screen show their whole text on one line.
    void ConfereCelulas(const QTableView* v)
    {
        const QAbstractItemModel* m = v->model();
        if (!m)
            return;
        const QFontMetrics fm = v->fontMetrics();
        const int margem = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
        for (int r = 0; r < std::min(m->rowCount(), 20); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                if (v->isColumnHidden(c) || v->columnWidth(c) <= 0)
                    continue;
                const QString texto = m->index(r, c).data(Qt::DisplayRole).toString();
                // Numbers, registry numbers and names; a free text of a line or more is read in its form.
                if (texto.isEmpty() || texto.size() > 60)
                    continue;
                const int precisa = fm.horizontalAdvance(texto) + margem;
                if (precisa > v->columnWidth(c))
                    Falha(v, QStringLiteral("célula ") + m->headerData(c, Qt::Horizontal).toString() + QStringLiteral(": ") + texto,
                          precisa, v->columnWidth(c));
            }
    }

    // The text of a widget against what is drawn behind it: the commonest
    // colour of the text's area is the background, the colour most unlike
    // it that is drawn in several pixels is the text.
    void ConfereContraste(const QWidget* w, const QString& p_Texto, QRect p_Area)
    {
        // A button that cannot be pressed may look so (its text is no data); a field's text never.
        if (!std::any_of(p_Texto.cbegin(), p_Texto.cend(), [](QChar c) { return c.isLetterOrNumber(); }) ||
            (!w->isEnabled() && qobject_cast<const QAbstractButton*>(w)))
            return;
        p_Area &= w->rect();
        // Only what is on screen now: a part scrolled away is read when scrolled to.
        if (p_Area.width() < 4 || p_Area.height() < 4 || !w->visibleRegion().boundingRect().contains(p_Area))
            return;
        // Drawn as the window draws it: a see-through widget over its parent's colours.
        if (m_Imagem.isNull())
            m_Imagem = m_Janela.grab().toImage();
        const qreal escala = m_Imagem.devicePixelRatio();
        const QRect naJanela(w->mapTo(&m_Janela, p_Area.topLeft()), p_Area.size());
        const QImage imagem = m_Imagem.copy(QRect(naJanela.topLeft() * escala, naJanela.size() * escala));
        QHash<QRgb, int> contagem;
        // Each group's colour as drawn: the ratio is read on real colours, not on their group.
        QHash<QRgb, QRgb> desenhada;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) {
                // Shades a step apart count as one colour: a small glyph's edges are never the same twice.
                const QRgb grupo = (imagem.pixel(x, y) & 0xF8F8F8) | 0xFF000000;
                ++contagem[grupo];
                desenhada.insert(grupo, imagem.pixel(x, y) | 0xFF000000);
            }
        QRgb fundo = 0;
        int maior = 0;
        for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
            if (it.value() > maior) {
                maior = it.value();
                fundo = it.key();
            }
        double melhor = 1;
        for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
            if (it.value() >= 3)
                melhor = std::max(melhor, RazaoContraste(QColor(desenhada.value(it.key())), QColor(desenhada.value(fundo))));
        if (melhor < CONTRASTE_MINIMO)
            m_Falhas << QStringLiteral("%1 [%2]: %3 \"%4\" contraste %5:1 sobre %6")
                            .arg(Nome(&m_Janela), m_Estado, Nome(w), p_Texto.simplified())
                            .arg(melhor, 0, 'f', 2)
                            .arg(QColor(desenhada.value(fundo)).name());
    }

    void ConfereGrupo(const QGroupBox* g)
    {
        const QString texto = SemMnemonico(g->title());
        if (texto.trimmed().isEmpty())
            return;
        int extra = 12;
        if (g->isCheckable())
            extra += g->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g) + 4;
        const QRect linhaTitulo(0, 0, g->width(), g->fontMetrics().height());
        ConfereTexto(g, texto, LarguraTexto(g->fontMetrics(), texto) + extra, linhaTitulo);
    }

    void ConfereAbas(const QTabBar* t)
    {
        const QRegion vis = Visivel(t);
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i))
                continue;
            const QString texto = SemMnemonico(t->tabText(i));
            if (texto.trimmed().isEmpty())
                continue;
            int precisa = LarguraTexto(t->fontMetrics(), texto) + 8;
            if (!t->tabIcon(i).isNull())
                precisa += t->iconSize().width() + 4;
            const QRect aba = t->tabRect(i);
            const int mostra = std::min(aba.width(), LarguraVisivel(vis, aba));
            if (mostra < precisa)
                Falha(t, QStringLiteral("aba ") + texto, precisa, mostra);
        }
    }

    void ConfereCabecalho(const QHeaderView* h)
    {
        if (h->orientation() != Qt::Horizontal || !h->model())
            return;
        const int margem = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int c = 0; c < h->count(); ++c) {
            if (h->isSectionHidden(c))
                continue;
            const QString texto = h->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            if (texto.trimmed().isEmpty())
                continue;
            const int precisa = LarguraTexto(h->fontMetrics(), texto) + margem;
            if (h->sectionSize(c) < precisa)
                Falha(h, QStringLiteral("coluna ") + texto, precisa, h->sectionSize(c));
        }
    }

    void ConfereSobreposicao(const QWidget* p_Pai)
    {
        QList<const QWidget*> filhos;
        for (QObject* o : p_Pai->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible() && !w->isWindow() && !Interno(w))
                filhos << w;
        for (qsizetype i = 0; i < filhos.size(); ++i)
            for (qsizetype j = i + 1; j < filhos.size(); ++j) {
                // A panel that floats over its neighbours by design still shows its texts whole.
                if (filhos[i]->property("Flutuante").toBool() || filhos[j]->property("Flutuante").toBool())
                    continue;
                const QRect comum = filhos[i]->geometry() & filhos[j]->geometry();
                if (!comum.isEmpty())
                    m_Falhas << QStringLiteral("%1 [%2]: %3 e %4 se sobrepõem em %5x%6 px")
                                    .arg(Nome(&m_Janela), m_Estado, Nome(filhos[i]), Nome(filhos[j]))
                                    .arg(comum.width())
                                    .arg(comum.height());
            }
    }

    void Percorre(const QWidget* w)
    {
        if (!w->isVisible())
            return;
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            ConfereLabel(l);
            if (l->textFormat() != Qt::RichText && !Qt::mightBeRichText(l->text()))
                ConfereContraste(l, l->text(), l->contentsRect());
        } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
            ConfereCampo(e);
            if (m_Inteiros)
                ConfereCampoCurto(e);
            ConfereContraste(e, e->displayText(), e->rect().adjusted(2, 2, -2, -2));
        } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            ConfereBotao(b);
            // The caption's own part of the button: under its icon when the icon is above.
            QRect legenda = b->rect();
            if (auto* t = qobject_cast<const QToolButton*>(b); t && !t->icon().isNull()) {
                if (t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
                    legenda.setTop(t->iconSize().height() + 2);
                else if (t->toolButtonStyle() == Qt::ToolButtonIconOnly)
                    legenda = QRect();
            }
            if (!legenda.isEmpty() && !qobject_cast<const QCheckBox*>(b) && !qobject_cast<const QRadioButton*>(b))
                ConfereContraste(b, SemMnemonico(b->text()), legenda);
            if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b))
                ConfereIndicador(b);
        }
        else if (auto* t = qobject_cast<const QTabBar*>(w))
            ConfereAbas(t);
        else if (auto* c = qobject_cast<const QComboBox*>(w))
            ConfereCombo(c);
        if (auto* g = qobject_cast<const QGroupBox*>(w))
            ConfereGrupo(g);
        if (auto* v = qobject_cast<const QTableView*>(w)) {
            ConfereCabecalho(v->horizontalHeader());
            if (m_Celulas)
                ConfereCelulas(v);
        }
        if (Atomico(w))
            return;
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(w)) {
            Percorre(area->viewport());
            return;
        }
        ConfereSobreposicao(w);
        for (QObject* o : w->children())
            if (auto* filho = qobject_cast<QWidget*>(o); filho && !filho->isWindow())
                Percorre(filho);
    }

    QWidget& m_Janela;
    QString m_Estado;
    bool m_Celulas;
    bool m_Inteiros;
    QImage m_Imagem;
    QStringList m_Falhas;
};

class LegibilidadeFormulariosTest : public TProgramaComRegistrosLongos {
protected:
    void SetUp() override
    {
        TProgramaComRegistrosLongos::SetUp();
        // An office with a cash desk: the ribbon shows every group.
        Sql("UPDATE PARAMETRO_CARTORIO SET POSSUICAIXA = 'S'");
        // A row in the registers a clerk alters first.
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (1, 'SÃO JOSÉ DO RIO PRETO', 'SP', "
            "'3549805', 'BRASIL')");
        Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (1, 'MARIA APARECIDA DOS SANTOS', 'F')");
        // A stock of free-act seals: a new record entry starts only with one.
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'IGB', 0)");
        for (int i = 1; i <= 6; ++i)
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                               "(%1, 'IGB0000%1-00%1', 'D', 'IGB', 'DG')")
                    .arg(i));
        // A death entry, altered as a clerk alters it.
        Sql("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, FOLHAOBITO, FRENTEVERSO, "
            "ORDEMOBITO, NOME, NOMEMAE, SITUACAOREGISTRO) VALUES (1, 1, 'R', 'N', 1, 1, 'F', 1, "
            "'MARIA APARECIDA DOS SANTOS', 'ANA DOS SANTOS', 'A')");
        m_Telas = qEnvironmentVariable("CARTORIO_TELAS");
        if (!m_Telas.isEmpty())
            QDir().mkpath(m_Telas);
    }
    void TearDown() override
    {
        Processa();
        TProgramaComRegistrosLongos::TearDown();
    }

    void Confere(QWidget& p_Janela, const QString& p_Classe, const QString& p_Estado)
    {
        Processa();
        if (!m_Telas.isEmpty())
            p_Janela.grab().save(m_Telas + QLatin1Char('/') + p_Classe + QLatin1Char('_') + p_Estado +
                                 QStringLiteral(".png"));
        m_Falhas << TVerificacao(p_Janela, p_Estado, m_Celulas, m_Inteiros).Verifica();
        // A record's page is read without scrolling down.
        if (m_SemRolagem && m_SemRolagem->verticalScrollBar()->maximum() > 0)
            m_Falhas << QStringLiteral("%1 [%2]: a página rola %3 px")
                            .arg(p_Classe, p_Estado)
                            .arg(m_SemRolagem->verticalScrollBar()->maximum());
    }

    // Each page of every tab set on screen, in turn.
    void ConferePaginas(QWidget& p_Janela, const QString& p_Classe, const QString& p_Estado)
    {
        Confere(p_Janela, p_Classe, p_Estado);
        for (QTabWidget* abas : p_Janela.findChildren<QTabWidget*>()) {
            if (!abas->isVisible() || abas->objectName() == QLatin1String("PgCntrlCadastro"))
                continue;
            const int inicial = abas->currentIndex();
            for (int i = 0; i < abas->count(); ++i) {
                if (i == inicial || !abas->isTabEnabled(i) || !abas->isTabVisible(i))
                    continue;
                abas->setCurrentIndex(i);
                Confere(p_Janela, p_Classe,
                        p_Estado + QLatin1Char('_') + (abas->widget(i)->objectName().isEmpty()
                                                          ? QString::number(i)
                                                          : abas->widget(i)->objectName()));
            }
            abas->setCurrentIndex(inicial);
        }
    }

    // A register form: the search page with its grid filled, a new record
    // and the first row altered.
    void ConfereCadastro(TFrmCadastro& f, const QString& p_Classe)
    {
        TDataSetMemoria& ds = f.CDSConsulta();
        if (!f.gv_SQLConsulta_From.isEmpty()) {
            try {
                // "%" searches anywhere: every row, as a clerk lists them all.
                f.LbldEdtPesquisarPorCadastro->setText(QStringLiteral("%"));
                f.SpdBtnLocalizar->click();
                Processa();
            } catch (const std::exception& e) {
                ADD_FAILURE() << p_Classe.toStdString() << ": a busca falhou: " << e.what();
            }
        }
        Confere(f, p_Classe, QStringLiteral("consulta"));
        // The buttons keep their images whatever their actions go through.
        QList<QToolButton*> comImagem;
        for (QToolButton* b : f.findChildren<QToolButton*>())
            if (!b->icon().isNull())
                comImagem << b;
        if (f.ActnIncluir->isEnabled() && f.ActnIncluir->isVisible()) {
            f.ActnIncluir->trigger();
            ConferePaginas(f, p_Classe, QStringLiteral("novo"));
            Gravador().Responde(RESP_SIM);
            f.ActnCancelar->trigger();
        }
        if (ds.Ativo() && ds.QuantidadeRegistros() > 0 && f.ActnAlterar->isEnabled()) {
            f.cxGrdConsulta->selectRow(0);
            f.ActnAlterar->trigger();
            ConferePaginas(f, p_Classe, QStringLiteral("alterar"));
            Gravador().Responde(RESP_SIM);
            f.ActnCancelar->trigger();
        }
        Processa();
        for (QToolButton* b : comImagem)
            if (b->icon().isNull())
                m_Falhas << QStringLiteral("%1: %2 perdeu a imagem").arg(p_Classe, Nome(b));
    }

    // The main window brought to p_Tamanho; answers the size's name for the pictures.
    QString NoTamanho(const QSize& p_Tamanho)
    {
        Principal().showNormal();
        Principal().resize(p_Tamanho);
        Processa();
        return QStringLiteral("%1x%2").arg(p_Tamanho.width()).arg(p_Tamanho.height());
    }

    // Every record form of the long entries in the main window at p_Tamanho:
    // its search page with the entry, each dialog its actions open from
    // that row, and each page of the entry in Alterar.
    void ConfereRegistrosLongos(const QSize& p_Tamanho)
    {
        const QString tamanho = NoTamanho(p_Tamanho);
        TFrmPrincipal& principal = Principal();
        // Every page of the ribbon.
        QTabWidget* paginas = principal.RbnPrincipal->findChild<QTabWidget*>(QStringLiteral("RbnPrincipalPaginas"));
        EXPECT_NE(paginas, nullptr);
        for (int i = 0; paginas && i < paginas->count(); ++i) {
            principal.RbnPrincipal->SelecionaPagina(i);
            Confere(principal, QStringLiteral("TFrmPrincipal"), tamanho + QStringLiteral("_") + paginas->widget(i)->objectName());
        }
        principal.RbnPrincipal->SelecionaPagina(0);
        const struct {
            const char* acao;
            const char* classe;
            const char* pesquisa;
        } formularios[] = {{"ActnRegistroNascimento", "TFrmRegistroNascimento", "NOME%"},
                           {"ActnRegistroObito", "TFrmRegistroObito", "NOME%"},
                           {"ActnProcessoCasamento", "TFrmProcessoCasamento", "71"},
                           {"ActnPaternidade", "TFrmPaternidade", "%"}};
        const char* dialogos[] = {"ActnSituacaoRegistro", "ControledeenvioaoSIRC", "ControledeenvioaoSIRC1",
                                  "ActnControleSIRC",     "ActnSituacaoProcesso",  "ActnGerarCasamento",
                                  "ActnNumLivroEdital"};
        for (const auto& c : formularios) {
            SCOPED_TRACE(c.classe);
            const QString classe = QLatin1String(c.classe);
            TFrmCadastro* f = AbreCadastro(QLatin1String(c.acao));
            ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
            if (classe == QLatin1String("TFrmProcessoCasamento")) {
                f->CmbBxCampoPesquisa->setCurrentIndex(f->CmbBxCampoPesquisa->findText(QStringLiteral("Processo")));
                f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
            }
            f->LbldEdtPesquisarPorCadastro->setText(QLatin1String(c.pesquisa));
            f->SpdBtnLocalizar->click();
            Processa();
            ASSERT_GE(f->CDSConsulta().QuantidadeRegistros(), 1) << Textos().join("|").toStdString();
            f->cxGrdConsulta->selectRow(0);
            m_Celulas = true;
            Confere(*f, classe, tamanho + QStringLiteral("_consulta"));
            m_Celulas = false;
            // The dialogs the entry's actions open, as the clerk opens them from its row.
            QStringList abertos;
            m_Outros = [&](QDialog& p_Janela) {
                const QString nome = QString::fromLatin1(p_Janela.metaObject()->className());
                abertos << nome;
                p_Janela.show();
                Processa();
                Confere(p_Janela, nome, tamanho + QStringLiteral("_de_") + classe);
                p_Janela.hide();
                return int(QDialog::Rejected);
            };
            for (const char* nome : dialogos)
                if (QAction* a = f->findChild<QAction*>(QLatin1String(nome)); a && a->isEnabled()) {
                    Gravador().Limpa();
                    Gravador().Responde(RESP_NAO);
                    a->trigger();
                    Processa();
                }
            f->cxGrdConsulta->selectRow(0);
            f->ActnAlterar->trigger();
            Processa();
            EXPECT_EQ(f->go_Operacao, opEdicao) << Textos().join("|").toStdString();
            if (f->go_Operacao == opEdicao) {
                m_Inteiros = true;
                // The shorter screen is the one that may scroll.
                if (p_Tamanho.height() < 1024)
                    m_SemRolagem = f->ScrlBxFundoTela;
                ConferePaginas(*f, classe, tamanho + QStringLiteral("_alterar"));
                m_Inteiros = false;
                m_SemRolagem = nullptr;
                if (auto* n = qobject_cast<TFrmRegistroNascimento*>(f))
                    n->PaisSocioafetivos->BtnCadastrarPaiSocioafetivo->click();
                Gravador().Responde(RESP_SIM);
                f->ActnCancelar->trigger();
                Processa();
            }
            m_Outros = nullptr;
            if (!abertos.isEmpty())
                std::cout << c.classe << ": " << abertos.join(QStringLiteral(", ")).toStdString() << std::endl;
        }
    }

    // A register form of the long rows at p_Tamanho: its search page listing
    // them all, its listing, and its first row in Alterar.
    void ConfereCadastroLongo(TFrmCadastro& f, const QString& p_Classe, const QString& p_Tamanho)
    {
        f.LbldEdtPesquisarPorCadastro->setText(QStringLiteral("%"));
        f.SpdBtnLocalizar->click();
        Processa();
        EXPECT_GE(f.CDSConsulta().QuantidadeRegistros(), 3) << p_Classe.toStdString();
        f.cxGrdConsulta->selectRow(0);
        m_Celulas = true;
        Confere(f, p_Classe, p_Tamanho + QStringLiteral("_consulta"));
        m_Celulas = false;
        if (f.ActnListar->isEnabled()) {
            f.ActnListar->trigger();
            Processa();
            Confere(f, p_Classe, p_Tamanho + QStringLiteral("_listagem"));
            f.BtBtnVoltarParaConsultaClick(nullptr);
            Processa();
        }
        f.cxGrdConsulta->selectRow(0);
        f.ActnAlterar->trigger();
        Processa();
        if (f.go_Operacao == opEdicao) {
            m_Inteiros = true;
            ConferePaginas(f, p_Classe, p_Tamanho + QStringLiteral("_alterar"));
            m_Inteiros = false;
            Gravador().Responde(RESP_SIM);
            f.ActnCancelar->trigger();
            Processa();
        }
    }

    // The Livro de Feitos forms and the exports over the long rows at
    // p_Tamanho, opened from the ribbon as a clerk opens them.
    void ConfereFeitosEExportacoes(const QSize& p_Tamanho)
    {
        const QString tamanho = NoTamanho(p_Tamanho);
        const struct {
            const char* acao;
            const char* classe;
        } cadastros[] = {{"ActnFeitoNatureza", "TFrmFeitosNatureza"},
                         {"ActnFeitoSituacao", "TFrmFeitosSituacao"},
                         {"ActnFeitos", "TFrmFeitos"}};
        for (const auto& c : cadastros) {
            SCOPED_TRACE(c.classe);
            TFrmCadastro* f = AbreCadastro(QLatin1String(c.acao));
            ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
            ConfereCadastroLongo(*f, QLatin1String(c.classe), tamanho);
            // The progress of the first case, in its own window.
            if (QAction* andamento = f->findChild<QAction*>(QStringLiteral("ActnAndamento"))) {
                bool aberto = false;
                m_Outros = [&](QDialog& p_Janela) {
                    auto* a = p_Janela.findChild<TFrmCadastro*>();
                    if (!a)
                        return int(QDialog::Rejected);
                    aberto = true;
                    p_Janela.show();
                    Processa();
                    m_Celulas = true;
                    Confere(p_Janela, QStringLiteral("TFrmFeitoAndamento"), tamanho + QStringLiteral("_consulta"));
                    m_Celulas = false;
                    if (a->ActnListar->isEnabled()) {
                        a->ActnListar->trigger();
                        Processa();
                        Confere(p_Janela, QStringLiteral("TFrmFeitoAndamento"), tamanho + QStringLiteral("_listagem"));
                        a->BtBtnVoltarParaConsultaClick(nullptr);
                    }
                    p_Janela.hide();
                    return int(QDialog::Rejected);
                };
                f->cxGrdConsulta->selectRow(0);
                andamento->trigger();
                Processa();
                m_Outros = nullptr;
                EXPECT_TRUE(aberto) << Textos().join("|").toStdString();
            }
        }
        // The exports over a period that holds the long entries.
        const TDateTime inicio = TDateTime::DeData(QDate::currentDate().addDays(-60));
        const TDateTime fim = TDateTime::DeData(QDate::currentDate());
        const char* const exportacoes[][2] = {{"ActnExportaCRCRegistro", "TFrmExportaCRCRegistro"},
                                              {"ActnExportaCRCComunicacao", "TFrmExportaCRCComunicacao"},
                                              {"ActnExportaIBGE", "TFrmExportaIBGE"},
                                              {"ActnTRE_INFODIP", "TFrmExportaTRE_INFODIP"}};
        for (const auto& e : exportacoes) {
            SCOPED_TRACE(e[1]);
            QWidget* form = AbreAba(QLatin1String(e[0]));
            ASSERT_NE(form, nullptr) << Textos().join("|").toStdString();
            if (auto* crc = qobject_cast<TFrmExportaCRCRegistro*>(form)) {
                crc->DtEdtInicial->DefineData(inicio);
                crc->DtEdtFinal->DefineData(fim);
                crc->cxButtonProcessar->click();
            } else if (auto* com = qobject_cast<TFrmExportaCRCComunicacao*>(form)) {
                com->QZ_DateEdit_Inicio->DefineData(inicio);
                com->QZ_DateEdit_Final->DefineData(fim);
                com->cxButtonProcessar->click();
            }
            Processa();
            Gravador().Limpa();
            m_Celulas = true;
            ConferePaginas(*form, QLatin1String(e[1]), tamanho);
            m_Celulas = false;
        }
    }

    // The forms of the Livro E, the annotations, the keying-in and the SIRC
    // export at p_Tamanho, on the long rows: each as the clerk opens it.
    void ConfereLivroEAverbacoesEAcervo(const QSize& p_Tamanho)
    {
        const QString tamanho = NoTamanho(p_Tamanho);
        // The models and types of the Livro E, searched, listed and altered.
        const char* const cadastros[][2] = {{"ActnModeloLivroE", "TFrmModeloLivroE"},
                                            {"ActnTipoRegistroLivroE", "TFrmTipoRegLivroE"}};
        for (const auto& c : cadastros) {
            SCOPED_TRACE(c[1]);
            TFrmCadastro* f = AbreCadastro(QLatin1String(c[0]));
            ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
            ConfereCadastroLongo(*f, QLatin1String(c[1]), tamanho);
        }
        // The Livro E register form: the long entries of its four kinds listed,
        // and each kind's page in Alterar, whole and without scrolling.
        {
            SCOPED_TRACE("TFrmRegistroLivroE");
            TFrmCadastro* f = AbreCadastro(QStringLiteral("ActnRegistroLivroE"));
            ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
            f->LbldEdtPesquisarPorCadastro->setText(QStringLiteral("%"));
            f->SpdBtnLocalizar->click();
            Processa();
            EXPECT_GE(f->CDSConsulta().QuantidadeRegistros(), 4) << Textos().join("|").toStdString();
            f->cxGrdConsulta->selectRow(0);
            m_Celulas = true;
            Confere(*f, QStringLiteral("TFrmRegistroLivroE"), tamanho + QStringLiteral("_consulta"));
            m_Celulas = false;
            for (int codigo = 71; codigo <= 74; ++codigo) {
                SCOPED_TRACE(codigo);
                ASSERT_TRUE(FormRegistroCivil::RecarregaGradePorChave(*f, TLivroECTR::Especie(), codigo));
                f->ActnAlterar->trigger();
                Processa();
                EXPECT_EQ(f->go_Operacao, opEdicao) << Textos().join("|").toStdString();
                if (f->go_Operacao != opEdicao)
                    continue;
                m_Inteiros = true;
                if (p_Tamanho.height() < 1024)
                    m_SemRolagem = f->ScrlBxFundoTela;
                ConferePaginas(*f, QStringLiteral("TFrmRegistroLivroE"),
                               tamanho + QStringLiteral("_alterar_%1").arg(codigo));
                m_Inteiros = false;
                m_SemRolagem = nullptr;
                Gravador().Responde(RESP_SIM);
                f->ActnCancelar->trigger();
                Processa();
            }
        }
        // Each annotation form opened on its entry, its grid listing the long annotation.
        const QString nome = Escalar("SELECT NOME FROM NASCIMENTO WHERE CODNASCIMENTO = 71").toString();
        const TDateTime data = TDateTime::DeData(QDate::currentDate().addDays(-5));
        const struct {
            const char* classe;
            std::function<bool()> abre;
        } averbacoes[] = {
            {"TFrmAverbaNascimento", [&] { return AbreAverbacaoRegistro(TNascimentoCTR::Especie(), 71, data, nome); }},
            {"TFrmAverbaObito", [&] { return AbreAverbacaoRegistro(TObitoCTR::Especie(QStringLiteral("N")), 71, data, nome); }},
            {"TFrmAverbaCasamento",
             [&] {
                 return AbreAverbacaoRegistro(TCasamentoCTR::Especie(), 71, data, nome + QStringLiteral(" e ") + nome,
                                              {QStringLiteral("FORMATOLIVRO=B")});
             }},
            {"TFrmAverbaLivroE", [&] {
                 return AbreAverbacaoRegistro(AverbacaoRegistro::CLASSE_LIVROE,
                                              AverbacaoRegistro::LinhasLivroE(71, data, nome, QStringLiteral("EMANCIPAÇÃO")));
             }}};
        for (const auto& a : averbacoes) {
            SCOPED_TRACE(a.classe);
            bool aberto = false;
            m_Outros = [&](QDialog& p_Janela) {
                auto* f = p_Janela.findChild<TFrmAverbacao*>();
                if (!f || QString::fromLatin1(f->metaObject()->className()) != QLatin1String(a.classe))
                    return int(QDialog::Rejected);
                aberto = true;
                p_Janela.resize(p_Janela.size().boundedTo(p_Tamanho));
                p_Janela.show();
                Processa();
                m_Celulas = true;
                ConferePaginas(p_Janela, QLatin1String(a.classe), tamanho);
                m_Celulas = false;
                p_Janela.hide();
                return int(QDialog::Rejected);
            };
            EXPECT_TRUE(a.abre()) << Textos().join("|").toStdString();
            Processa();
            m_Outros = nullptr;
            EXPECT_TRUE(aberto) << Textos().join("|").toStdString();
            Gravador().Limpa();
        }
        // The keying-in forms with every field of a line typed at its full width, read back from its start.
        const char* const acervos[][2] = {{"ActnAcervoNascimento", "TFrmDigitarAcervoNascimento"},
                                          {"ActnAcervoObito", "TFrmDigitarAcervoObito"},
                                          {"ActnAcervoCasamento", "TFrmDigitarAcervoCasamento"},
                                          {"ActnAcervoLivroE", "TfrmDigitarAcervoLivroE"}};
        for (const auto& c : acervos) {
            SCOPED_TRACE(c[1]);
            QWidget* form = AbreAba(QLatin1String(c[0]));
            ASSERT_NE(form, nullptr) << Textos().join("|").toStdString();
            // The Livro E's index takes its model and its party from their registers.
            if (auto* pesquisa = form->findChild<TPnlPesquisa*>(QStringLiteral("PnlPesquisaModelo")))
                pesquisa->MostraDados(QStringLiteral("71"));
            if (auto* pesquisa = form->findChild<TPnlPesquisa*>(QStringLiteral("PnlPesquisaNome")))
                pesquisa->MostraDados(QStringLiteral("71"));
            int digitados = 0;
            for (QLineEdit* e : form->findChildren<QLineEdit*>())
                if (e->inherits("TQZ_TextEdit") && e->isVisible() && e->isEnabled() && !e->isReadOnly() &&
                    e->inputMask().isEmpty() && e->maxLength() > CARACTERES_CURTO && e->maxLength() <= 150) {
                    e->setText(TextoLongo(e->objectName(), e->maxLength()));
                    e->setCursorPosition(0);
                    ++digitados;
                }
            if (QLatin1String(c[1]) != QLatin1String("TfrmDigitarAcervoLivroE")) {
                EXPECT_GT(digitados, 3);
            }
            Processa();
            Gravador().Limpa();
            ConferePaginas(*form, QLatin1String(c[1]), tamanho);
        }
        // The SIRC export over the past ten days, which hold the long births and deaths.
        QDate inicio, fim;
        PeriodoDecendioAnterior(DataServidor::Valor().Data(), inicio, fim);
        Sql(QStringLiteral("UPDATE NASCIMENTO SET DATAREGISTRO = '%1', ALTERADO_SIRC = 'N' WHERE CODNASCIMENTO >= 71")
                .arg(fim.toString(Qt::ISODate)));
        Sql(QStringLiteral("UPDATE OBITO SET DATAREGISTRO = '%1', ALTERADO_SIRC = 'N' WHERE CODOBITO >= 71")
                .arg(fim.toString(Qt::ISODate)));
        // The service's address, so that sending goes on to ask the clerk's credentials.
        std::vector<std::unique_ptr<TConfiguracaoCTR>> configuracao;
        configuracao.push_back(TConfiguracaoCTR::DoCatalogo(CatalogoConfiguracoes::SIRC_ENDERECO,
                                                            QStringLiteral("http://127.0.0.1:9/sirc"), 0, QString()));
        configuracao.push_back(TConfiguracaoCTR::DoCatalogo(CatalogoConfiguracoes::SIRC_NAMESPACE,
                                                            QStringLiteral("http://sirc"), 0, QString()));
        // The installation's key, which scrambles the stored passwords.
        TInfoConexao::ChaveCriptografia = 195;
        TInfoConexao::ChaveCriptografiaDefinida = true;
        configuracao.push_back(TConfiguracaoCTR::DoCatalogo(
            CatalogoConfiguracoes::SIRC_SENHA_VALIDACAO,
            CodificaTexto(QStringLiteral("v4lida"), TInfoConexao::ChaveTextosGuardados()), 0, QString()));
        ASSERT_TRUE(TConfiguracaoCTR::GravaConfiguracoes(configuracao));
        auto* sirc = dynamic_cast<TFrmExportaSIRCRegistro*>(AbreAba(QStringLiteral("ActnExportaSIRCRegistro")));
        ASSERT_NE(sirc, nullptr) << Textos().join("|").toStdString();
        sirc->QZ_DateEdit_Inicio->DefineData(TDateTime::DeData(inicio));
        sirc->QZ_DateEdit_Final->DefineData(TDateTime::DeData(fim));
        sirc->cxButtonProcessar->click();
        Processa();
        EXPECT_TRUE(sirc->BtBtnExportaXML_SIRC->isEnabled()) << Textos().join("|").toStdString();
        m_Celulas = true;
        ConferePaginas(*sirc, QStringLiteral("TFrmExportaSIRCRegistro"), tamanho);
        m_Celulas = false;
        // The credentials it asks before sending, declined.
        bool credenciais = false;
        m_Outros = [&](QDialog& p_Janela) {
            if (auto* d = qobject_cast<TFrmUsuarioSenhaSIRC*>(&p_Janela)) {
                credenciais = true;
                d->show();
                Processa();
                Confere(*d, QStringLiteral("TFrmUsuarioSenhaSIRC"), tamanho);
                d->hide();
            }
            return int(QDialog::Rejected);
        };
        sirc->BtBtnExportaXML_SIRC->click();
        Processa();
        m_Outros = nullptr;
        TInfoConexao::ChaveCriptografiaDefinida = false;
        EXPECT_TRUE(credenciais) << Textos().join("|").toStdString();
        Gravador().Limpa();
    }

    // Logged in as the first administrator, p_Confere at 1366x768 and at
    // 1280x1024; every text cut, covered or unreadable is listed.
    void EntraEConfereNosDoisTamanhos(const std::function<void(const QSize&)>& p_Confere)
    {
        ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
        Gravador().Limpa();
        for (const QSize tamanho : {QSize(1366, 768), QSize(1280, 1024)})
            p_Confere(tamanho);
        EXPECT_TRUE(m_Falhas.isEmpty()) << m_Falhas.size() << " textos cortados, cobertos ou ilegíveis:\n"
                                        << m_Falhas.join(QLatin1Char('\n')).toStdString();
    }

    QString m_Telas;
    bool m_Celulas = false;
    bool m_Inteiros = false;
    QScrollArea* m_SemRolagem = nullptr;
    QStringList m_Falhas;
};

TEST_F(LegibilidadeFormulariosTest, EveryRegisteredFormShowsEveryTextWholeAtTheMainWindowsSmallestSize)
{
    // The program as a clerk starts it, logged in as the first
    // administrator, with the main window brought down to its smallest size:
    // the window itself, folded service panel and ribbon included, and the
    // room it gives a form's page.
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    TFrmPrincipal& principal = Principal();
    principal.showNormal();
    principal.resize(LARGURA_MINIMA, ALTURA_MINIMA);
    Processa();
    Gravador().Limpa();
    Confere(principal, QStringLiteral("TFrmPrincipal"), QStringLiteral("inicio"));
    // The page a form gets when the window is at its smallest, whatever size it opened at.
    const QSize area = principal.JvPageList->parentWidget()->size();
    const QSize pagina(LARGURA_MINIMA - (principal.width() - area.width()),
                       ALTURA_MINIMA - (principal.height() - area.height()));
    ASSERT_GT(pagina.width(), 600);

    // The system's message window, with a confirmation and three choices.
    {
        TFrmMensagem mensagem;
        TPedidoMensagem pedido;
        pedido.numero = 1234;
        pedido.texto = QStringLiteral("Atenção, sua senha expirou, favor troca-la");
        pedido.flags = MSG_PERGUNTA;
        pedido.legendaConfirmacao = QStringLiteral("Não mostrar esta mensagem novamente");
        pedido.legendas = {QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Cancelar")};
        mensagem.Prepara(pedido);
        mensagem.show();
        Confere(mensagem, QStringLiteral("TFrmMensagem"), QStringLiteral("pergunta"));
        mensagem.hide();
    }

    const QStringList classes = ClassesFormularioRegistradas();
    ASSERT_GT(classes.size(), 20);
    for (const QString& classe : classes) {
        SCOPED_TRACE(classe.toStdString());
        std::unique_ptr<QWidget> form;
        try {
            form.reset(CriaFormularioPorClasse(classe));
        } catch (const std::exception& e) {
            ADD_FAILURE() << classe.toStdString() << " não foi criado: " << e.what();
            continue;
        }
        if (!form)
            continue;
        // A dialog shows at its own size, never larger than the main window;
        // a form fills a page of the main window, as the ribbon opens it.
        QWidget paginaPrincipal;
        if (qobject_cast<QDialog*>(form.get()) || (form->windowFlags() & Qt::Dialog) == Qt::Dialog) {
            form->adjustSize();
            form->resize(form->size().boundedTo(QSize(LARGURA_MINIMA, ALTURA_MINIMA)));
        } else {
            // Inside a page of the main window's size, as the opener puts it.
            paginaPrincipal.setFixedSize(pagina);
            auto* l = new QVBoxLayout(&paginaPrincipal);
            l->setContentsMargins(0, 0, 0, 0);
            form->setWindowFlags(Qt::Widget);
            l->addWidget(form.get());
            paginaPrincipal.show();
        }
        try {
            form->show();
            Processa();
            if (auto* cadastro = qobject_cast<TFrmCadastro*>(form.get()))
                ConfereCadastro(*cadastro, classe);
            else
                ConferePaginas(*form, classe, QStringLiteral("aberto"));
        } catch (const std::exception& e) {
            ADD_FAILURE() << classe.toStdString() << " falhou ao abrir: " << e.what();
        }
        form->hide();
        form.reset();
        paginaPrincipal.hide();
        Processa();
        Gravador().Limpa();
    }
    EXPECT_TRUE(m_Falhas.isEmpty()) << m_Falhas.size() << " textos cortados ou cobertos:\n"
                                    << m_Falhas.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LegibilidadeFormulariosTest, EntriesAtTheirColumnsFullWidthsReadWholeAt1366x768And1280x1024)
{
    // As main starts the program: with the toolkit's own texts in Portuguese.
    CarregaTraducoesQt();
    SemeiaRegistrosLongos();
    EntraEConfereNosDoisTamanhos([this](const QSize& p_Tamanho) { ConfereRegistrosLongos(p_Tamanho); });
}

TEST_F(LegibilidadeFormulariosTest, CasesAndExportsReadWholeOnRowsAtTheirColumnsFullWidthsAt1366x768And1280x1024)
{
    CarregaTraducoesQt();
    SemeiaRegistrosLongos();
    SemeiaCopiasLongas(QStringLiteral("NASCIMENTO"), 72, 2);
    SemeiaCopiasLongas(QStringLiteral("OBITO"), 72, 2);
    SemeiaFeitosLongos();
    // The registry numbers the program writes after a save, at their 32 digits.
    Sql("UPDATE NASCIMENTO SET MATRICULA = '1234560155' || LPAD(CODNASCIMENTO, 22, '1') WHERE CODNASCIMENTO >= 71");
    Sql("UPDATE OBITO SET MATRICULA = '1234560355' || LPAD(CODOBITO, 22, '1') WHERE CODOBITO >= 71");
    Sql("UPDATE CASAMENTO SET MATRICULA = '1234560255' || LPAD(PROCESSO, 22, '1') WHERE PROCESSO = 71");
    // The deaths are told to the office that holds the deceased's birth, and the marriage is an entry of book B.
    InsereLongo({"CARTORIOSP", "CODCARTORIOSP", 1, {{"CODCIDADE", "501"}, {"CODSERVENTIA", "'123456'"}},
                 {"CEP", "TELEFONE"}, {}, {}});
    Sql("UPDATE OBITO SET CODCARTORIO = 1 WHERE CODOBITO >= 71");
    Sql("UPDATE NOIVO SET CODCARTORIO = 1 WHERE CODNOIVO = 71");
    Sql("UPDATE NOIVA SET CODCARTORIO = 1 WHERE CODNOIVA = 71");
    Sql("UPDATE CASAMENTO SET LIVROCASAMENTO = 12345678, FOLHACASAMENTO = 9999, ORDEMCASAMENTO = 99999, "
        "DATAREGISTRO = CURRENT_DATE - 3 WHERE PROCESSO = 71");
    // The administrator is the office's clerk 1, who follows the cases.
    Sql("UPDATE UC_USUARIOS SET UCIDDUXOR = '1' WHERE UCIDUSER = 999999999");
    EntraEConfereNosDoisTamanhos([this](const QSize& p_Tamanho) { ConfereFeitosEExportacoes(p_Tamanho); });
}

TEST_F(LegibilidadeFormulariosTest, LivroEAnnotationsKeyingInAndSIRCReadWholeOnRowsAtTheirColumnsFullWidths)
{
    CarregaTraducoesQt();
    SemeiaRegistrosLongos();
    SemeiaCopiasLongas(QStringLiteral("NASCIMENTO"), 72, 2);
    Sql("UPDATE OR INSERT INTO ZIDAZUZO (CODCARTORIO, NOME, TITULAR, CODCIDADE, CODSERVENTIA, OFICIALEMEXERCICIO, "
        "CNPJ, ENDERECO, NUMEROPREDIO, BAIRRO, CEP, CARGOTITULAR) VALUES (1, 'CARTÓRIO DA SEDE', 'ANA TITULAR', 501, "
        "'063107', 'T', '11222333000181', 'RUA DA SEDE', '10', 'CENTRO', '79000000', 'OFICIAL') MATCHING (CODCARTORIO)");
    Sql("UPDATE CASAMENTO SET LIVROCASAMENTO = 12345678, FOLHACASAMENTO = 9999, ORDEMCASAMENTO = 99999, "
        "DATAREGISTRO = CURRENT_DATE - 5 WHERE PROCESSO = 71");
    Sql(QStringLiteral("INSERT INTO LIVROE (CODLIVROE, NOME, LIVRO, FOLHA, ORDEM, FRENTEVERSO, TIPO, TIPODOCUMENTO, "
                       "DATAREGISTRO) VALUES (71, '%1', 12345678, 9999, 99999, 'F', 'EMANCIPAÇÃO', 'E', CURRENT_DATE - 5)")
            .arg(TextoLongo(QStringLiteral("NOME"), 60)));
    Sql(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (71, '%1', 'F')")
            .arg(TextoLongo(QStringLiteral("NOME"), 60)));
    // The Livro E's four kinds, every text at its column's full width.
    const QString autos = QLatin1Char('\'') + TextoLongo(QStringLiteral("AUTOS"), 50) + QLatin1Char('\'');
    Sql(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (72, '%1', 'F')")
            .arg(TextoLongo(QStringLiteral("NOIVA"), 60)));
    Sql(QStringLiteral("UPDATE LIVROE SET CODMODELOLIVROE = 71, CODREGSENT = 71, NUMEROAUTOS = %1, CODESCREVENTE = 1, "
                       "CODCIDADE = 501, GRATUIDADE = 'N' WHERE CODLIVROE = 71")
                .arg(autos));
    const char* const tipos[][2] = {{"72", "N"}, {"73", "C"}, {"74", "O"}};
    for (const auto& t : tipos) {
        const auto longo = [](const char* p_Coluna, int p_Tamanho) {
            return QLatin1Char('\'') + TextoLongo(QLatin1String(p_Coluna), p_Tamanho) + QLatin1Char('\'');
        };
        Sql(QStringLiteral("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, FRENTEVERSO, TIPODOCUMENTO, "
                           "DATAREGISTRO, DATADOCUMENTO, HORADOCUMENTO, CODMODELOLIVROE, CODESCREVENTE, CODCIDADE, "
                           "GRATUIDADE, EMOLUMENTOS, NUMEROAUTOS, NOMELOCAL, DECLARANTE, MEDICO, NOVONOMENOIVO, "
                           "NOVONOMENOIVA, TIPOCASAMENTO, REGIMEBENS, CODCEMITERIO, DEIXOUBENS, OBSERVACAO) VALUES "
                           "(%1, 12345678, 9999, %1, 'V', '%2', CURRENT_DATE - 5, CURRENT_DATE - 9, '23:59', 71, 1, "
                           "501, 'S', 99999.99, %3, %4, %5, %6, %7, %8, 'U', 'PF', 1, 'I', %9)")
                .arg(QLatin1String(t[0]), QLatin1String(t[1]), autos, longo("LOCAL", 60), longo("DECLARANTE", 60),
                     longo("MEDICO", 60), longo("NOVO NOME NOIVO", 60), longo("NOVO NOME NOIVA", 60),
                     longo("OBSERVACAO", 300)));
    }
    for (const char* participante : {"71, 71, 1, 3, 'E'", "72, 71, 1, 30, 'N'", "73, 71, 1, 21, 'C'",
                                     "73, 72, 2, 20, 'C'", "74, 71, 0, 40, 'O'"})
        Sql(QStringLiteral("INSERT INTO CLIENTELIVROE (CODLIVROE, CODCLIENTE, SEQUENCIA, PARTICIPACAO, "
                           "TIPODOCUMENTO) VALUES (%1)")
                .arg(QLatin1String(participante)));
    // An annotation of 450 characters on an entry of each kind.
    const QString averbacao = TextoLongo(QStringLiteral("AVERBACAO"), 450);
    const char* const averbacoes[][2] = {{"AVERBANASC", "CODNASCIMENTO, NUMAVERBANASC"},
                                         {"AVERBAOBITOS", "CODOBITO, NUMAVERBAOBITO"},
                                         {"AVERBACASAMENTO", "PROCESSO, NUMAVERBACASA"},
                                         {"AVERBALIVROE", "CODLIVROE, NUMAVERBALIVROE"}};
    for (const auto& a : averbacoes)
        Sql(QStringLiteral("INSERT INTO %1 (%2, DATAREGISTRO, AVERBACAO, IMPRIME_NA_CERTIDAO) VALUES "
                           "(71, 1, CURRENT_DATE - 2, '%3', 'S')")
                .arg(QLatin1String(a[0]), QLatin1String(a[1]), averbacao));
    // Models and types whose names take 40 characters.
    for (int i = 71; i <= 73; ++i) {
        const QString descricao = QLatin1Char('\'') + TextoLongo(QStringLiteral("MODELO %1").arg(i), 40) + QLatin1Char('\'');
        InsereLongo({"MODELOLIVROE", "CODMODELOLIVROE", i, {{"DESCRICAO", descricao}, {"STATUS", "'A'"}, {"TIPODOCUMENTO", "'E'"}}, {}, {}, {}});
        InsereLongo({"TIPO_REGSENTENCA", "CODREGSENT", i,
                     {{"DESCRICAO", QString(descricao).replace(QLatin1String("MODELO"), QLatin1String("TIPO"))},
                      {"STATUS", "'A'"}, {"PADRAO", "'N'"}, {"CODMODELOLIVROE", QString::number(i)}},
                     {}, {}, {}});
    }
    EntraEConfereNosDoisTamanhos([this](const QSize& p_Tamanho) { ConfereLivroEAverbacoesEAcervo(p_Tamanho); });
}

}  // namespace
