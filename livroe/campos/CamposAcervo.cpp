/*
 * Makes the input controls of a form, each created under the parent held in m_Pai at the moment of
 * the call. The factories lean on two helpers, one that sets the object name and one that sets the
 * caption, and then add what is particular to their kind of control. Text limits may come from the
 * model's column mapping, so the model has to outlive the factory that refers to it. The last part
 * builds the radio row for the kind of a Livro E entry and turns the checked button's id into an
 * index or a one-letter code.
 */
#include "livroe/campos/CamposAcervo.h"

#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/Model.h"
#include "shell/controls/Aparencia.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/ValidadorRG.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace {

// The pages' background, as a Windows colour value (red 243, green 245, blue 247).
constexpr int COR_FUNDO_PAGINAS = 16250355;

// Gives back the same pointer in its own type, so that the calls can be nested around a new. The
// name is read as Latin-1, unlike captions, which are read as UTF-8 and may hold accents.
template <class W>
W* Nomeado(W* p_Controle, const char* p_Nome)
{
    p_Controle->setObjectName(QString::fromLatin1(p_Nome));
    return p_Controle;
}

// Works only for controls that have a QZ_Label(). The check box, the button and the search panel
// take their captions by their own setters instead.
template <class W>
W* Legendado(W* p_Controle, const char* p_Legenda)
{
    p_Controle->QZ_Label()->setText(QString::fromUtf8(p_Legenda));
    return p_Controle;
}

}  // namespace

// The mapping wins over p_Tamanho: with p_Tamanho 30 and a column mapped with size 250, the limit
// is 250. p_Tamanho counts only when no column is given, when the column is not in the mapping, or
// when its mapped size is not positive.
TQZ_TextEdit* TCamposAcervo::Texto(const char* p_Nome, const char* p_Legenda, const char* p_Coluna, TCharCase p_Caixa,
                                   int p_Tamanho)
{
    auto* e = Legendado(Nomeado(new TQZ_TextEdit(m_Pai), p_Nome), p_Legenda);
    e->DefineCharCase(p_Caixa);
    int tamanho = p_Tamanho;
    if (p_Coluna) {
        const TPropriedade* p = m_Modelo.Mapa().Propriedade(QString::fromLatin1(p_Coluna));
        if (p && p->Campo() && p->Campo()->Tamanho() > 0)
            tamanho = p->Campo()->Tamanho();
    }
    // With no size from either source the control keeps the limit it was created with.
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    return e;
}

TQZ_TextEdit* TCamposAcervo::Nome(const char* p_Nome, const char* p_Legenda, const char* p_Coluna)
{
    // No fallback size is passed, so a column missing from the mapping leaves the name without a
    // limit set here.
    TQZ_TextEdit* e = Texto(p_Nome, p_Legenda, p_Coluna, ecUpperCase);
    e->DefineSomenteLetras(slSim);
    return e;
}

// The length limit counts characters, not digits: 7 digits give 7 + 6 / 3 = 9, the length of
// "1.234.567", and 6 digits give 6 + 5 / 3 = 7, the length of "123.456". No room is kept for a
// minus sign, since negatives are turned off.
TQZ_ValidadorNum* TCamposAcervo::Numero(const char* p_Nome, const char* p_Legenda, int p_Digitos)
{
    auto* e = Legendado(Nomeado(new TQZ_ValidadorNum(m_Pai), p_Nome), p_Legenda);
    e->DefineCasasDecimais(0);
    e->SetNumero_Negativo(negNAO);
    // The digits and their thousands points.
    e->setMaxLength(p_Digitos + (p_Digitos - 1) / 3);
    return e;
}

TQZ_DateEdit* TCamposAcervo::Data(const char* p_Nome, const char* p_Legenda)
{
    return Legendado(Nomeado(new TQZ_DateEdit(m_Pai), p_Nome), p_Legenda);
}

TQZ_MaskEdit* TCamposAcervo::Hora(const char* p_Nome, const char* p_Legenda)
{
    return Mascara(p_Nome, p_Legenda, "!99:99;1; ");
}

TQZ_HoraEdit* TCamposAcervo::HoraValidada(const char* p_Nome, const char* p_Legenda)
{
    return Legendado(Nomeado(new TQZ_HoraEdit(m_Pai), p_Nome), p_Legenda);
}

TQZ_MaskEdit* TCamposAcervo::Mascara(const char* p_Nome, const char* p_Legenda, const char* p_Mascara)
{
    auto* e = Legendado(Nomeado(new TQZ_MaskEdit(m_Pai), p_Nome), p_Legenda);
    e->DefineEditMask(QString::fromLatin1(p_Mascara));
    return e;
}

TQZ_ValidadorDoc* TCamposAcervo::Documento(const char* p_Nome, const char* p_Legenda, TMode p_Modo)
{
    auto* e = Legendado(Nomeado(new TQZ_ValidadorDoc(m_Pai), p_Nome), p_Legenda);
    e->DefineDOC_Mode(p_Modo);
    return e;
}

TQZ_ComboSelecao* TCamposAcervo::Combo(const char* p_Nome, const char* p_Legenda, const QStringList& p_Itens)
{
    auto* c = Legendado(Nomeado(new TQZ_ComboSelecao(m_Pai), p_Nome), p_Legenda);
    DefineItens(*c, p_Itens);
    return c;
}

// Replaces the items first and then measures the texts as the combo holds them. The minimum width
// is the widest text plus 40 pixels, so it is worked out afresh at each call and is 40 for an
// empty list.
void TCamposAcervo::DefineItens(TQZ_ComboSelecao& p_Combo, const QStringList& p_Itens)
{
    p_Combo.DefineValues(p_Itens);
    int largura = 0;
    for (int i = 0; i < p_Combo.count(); ++i)
        largura = std::max(largura, p_Combo.fontMetrics().horizontalAdvance(p_Combo.itemText(i)));
    p_Combo.setMinimumWidth(largura + 40);
}

// p_Select must return the code as its first column and the description as its second. A row with
// 3 and Casamento becomes "3 | Casamento". When the query finds nothing, the choose line with code
// -1 is the only item.
void TCamposAcervo::DefineTiposRegistro(TQZ_ComboSelecao& p_Combo, const QString& p_Select)
{
    QStringList tipos = {QStringLiteral("-1 | <Selecione>")};
    auto ds = DMClient()->GetClientDataSet(p_Select);
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo())
        tipos << ds->Campo(0).ComoTexto() + QStringLiteral(" | ") + Apara(ds->Campo(1).ComoTexto());
    DefineItens(p_Combo, tipos);
}

TPnlPesquisa* TCamposAcervo::Pesquisa(const char* p_Nome, const char* p_Legenda, int p_Tipo,
                                      TObrigatorio p_Obrigatorio)
{
    auto* p = Nomeado(new TPnlPesquisa(m_Pai), p_Nome);
    // The kind is configured before the caption and the required flag, so the values given by the
    // caller are the last ones written.
    ConfiguraConsultaF7(*p, p_Tipo);
    p->DefineCaption(QString::fromUtf8(p_Legenda));
    p->DefineObrigatorio(p_Obrigatorio);
    return p;
}

TQZ_CheckBox* TCamposAcervo::Marca(const char* p_Nome, const char* p_Legenda)
{
    auto* c = Nomeado(new TQZ_CheckBox(m_Pai), p_Nome);
    c->setText(QString::fromUtf8(p_Legenda));
    return c;
}

QPlainTextEdit* TCamposAcervo::Memo(const char* p_Nome)
{
    auto* m = Nomeado(new QPlainTextEdit(m_Pai), p_Nome);
    // Without this QPlainTextEdit takes Tab as a character of the text and the keyboard focus
    // stays in the field.
    m->setTabChangesFocus(true);
    return m;
}

TPnlValidadorRG* TCamposAcervo::RG(const char* p_Nome, int p_Tamanho)
{
    auto* r = Nomeado(new TPnlValidadorRG(m_Pai), p_Nome);
    r->DefineTamanhoMaxRG(p_Tamanho);
    r->setMinimumHeight(26);
    return r;
}

QPushButton* TCamposAcervo::Botao(const char* p_Nome, const char* p_Texto)
{
    auto* b = Nomeado(new QPushButton(QString::fromUtf8(p_Texto), m_Pai), p_Nome);
    // Measured once, from the text and font the button has now; a longer text set later does not
    // widen this minimum.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
    return b;
}

QWidget* TCamposAcervo::Pagina(QTabWidget* p_Abas, const char* p_Nome, const char* p_Titulo)
{
    // Created without a parent because addTab below hands the page to the tab set, which then owns
    // it.
    auto* w = Nomeado(new QWidget, p_Nome);
    // A plain child widget does not paint its palette's window colour unless this is on, so the
    // colour set below would not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Aparencia::Cor(COR_FUNDO_PAGINAS));
    w->setPalette(p);
    p_Abas->addTab(w, QString::fromUtf8(p_Titulo));
    return w;
}

// The layout is installed on p_Widget by its constructor, so the widget must not have another
// layout yet. Equal stretch shares out the spare width; the minimum widths of the contents still
// count.
QGridLayout* TCamposAcervo::Grade(QWidget* p_Widget, int p_Colunas)
{
    auto* g = new QGridLayout(p_Widget);
    for (int i = 0; i < p_Colunas; ++i)
        g->setColumnStretch(i, 1);
    return g;
}

QStringList TCamposAcervo::Itens(std::initializer_list<const char*> p_Itens)
{
    QStringList l;
    for (const char* i : p_Itens)
        l << QString::fromUtf8(i);
    return l;
}

// Must run once before the two readers below, which use GrupoTipo. It installs a layout on
// p_Caixa, so that widget must come without one. No radio is checked here; a form that wants a
// visible default has to check one itself.
void TEscolhaTipoLivroE::MontaEscolhaTipo(QWidget* p_Caixa, const TModel& p_Modelo)
{
    cxRadioGroupTipo = new QWidget(p_Caixa);
    cxRadioGroupTipo->setObjectName(QStringLiteral("cxRadioGroupTipo"));
    GrupoTipo = new QButtonGroup(cxRadioGroupTipo);
    auto* linha = new QHBoxLayout(cxRadioGroupTipo);
    linha->setContentsMargins(0, 0, 0, 0);
    const auto radio = [&](const char* p_Nome, const char* p_Texto, int p_Id) {
        auto* b = new QRadioButton(QString::fromUtf8(p_Texto), cxRadioGroupTipo);
        b->setObjectName(QString::fromLatin1(p_Nome));
        GrupoTipo->addButton(b, p_Id);
        linha->addWidget(b);
        return b;
    };
    RdBtnLivroE = radio("RdBtnLivroE", " Livro E", 0);
    RdBtnNascimento = radio("RdBtnNascimento", "  Nascimento", 1);
    RdBtnCasamento = radio("RdBtnCasamento", " Casamento", 2);
    RdBtnObito = radio("RdBtnObito", " Óbito", 3);
    linha->addStretch(1);
    // The factory is a temporary, but the button belongs to p_Caixa and outlives it.
    cxButtonSelecionar = TCamposAcervo(p_Caixa, p_Modelo).Botao("cxButtonSelecionar", "Selecionar");
    auto* fila = new QHBoxLayout(p_Caixa);
    fila->addWidget(cxRadioGroupTipo, 1);
    fila->addWidget(cxButtonSelecionar);
}

// checkedId gives -1 while no radio is checked, and the lower bound turns that into 0.
int TEscolhaTipoLivroE::IndiceEscolhido() const { return std::max(0, GrupoTipo->checkedId()); }

QString TEscolhaTipoLivroE::TipoEscolhido() const
{
    // The order must follow the ids given in MontaEscolhaTipo: id 2, Casamento, reads "C". An id
    // outside 0 to 3, such as the -1 of no choice, falls back to "E".
    static const char* const tipos[] = {"E", "N", "C", "O"};
    const int id = GrupoTipo->checkedId();
    return QString::fromLatin1(tipos[id >= 0 && id < 4 ? id : 0]);
}
