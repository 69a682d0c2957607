/*
 * Lets a clerk delete entries of three local lists through one base dialog and three thin
 * subclasses. The base builds the widgets, fills the rows when shown and, on "Excluir", passes
 * each ticked text to Remove before one call to GravaManutencao. A subclass supplies the name, the
 * list and the function that turns an entry into text. That text is the sole link between a row
 * and its entry, so listing and removal must use the same function. The opener sets the name field
 * after construction and before showing the dialog.
 */
#include "death/listas/FrmManutencaoListas.h"

#include "acts/memoria/DadosCartorioMemoria.h"
#include "core/widgets/RegistroFormularios.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A reference into the shared singleton's lists: what an editor removes is gone for other users of
// that memory at once.
TListasLocais& Listas() { return TDadosCartorioMemoria::GetInstance()->ListasLocais(); }

QString TextoData(TDateTime p_Data) { return p_Data.Data().toString(QStringLiteral("dd/MM/yyyy")); }

// The name must be the first of an item's Campos(), which must not be empty. The comparison is
// exact, letter case and spaces included.
template <class T>
QStringList TextosDoNome(TListaLocal<T>& p_Lista, const QString& p_Nome, QString (*p_Texto)(const T&))
{
    QStringList textos;
    for (const T& item : p_Lista.Itens())
        if (item.Campos().first() == p_Nome)
            textos << p_Texto(item);
    return textos;
}

// Takes out one entry per call. Two identical entries show as two rows; ticking both calls this
// twice and removes both. A text with no match changes nothing.
template <class T>
void RemoveUltimo(TListaLocal<T>& p_Lista, const QString& p_Texto, QString (*p_TextoDe)(const T&))
{
    std::vector<T>& itens = p_Lista.Itens();
    for (auto i = itens.rbegin(); i != itens.rend(); ++i)
        if (p_TextoDe(*i) == p_Texto) {
            // base() of a reverse iterator points one past its element, hence the step first: for
            // the last of three items, base() is index 3 and next(i).base() is index 2. The erase
            // invalidates the iterators, so the loop must end here.
            itens.erase(std::next(i).base());
            return;
        }
}

}  // namespace

QString TextoItemMedico(const TMemoryMedicos& m) { return m.NOME + QStringLiteral(" CRM: ") + m.CRM; }

QString TextoItemLocalObito(const TMemoryLocalObito& l)
{
    return l.ESTABELECIMENTO + QStringLiteral(" - ") + l.ENDERECO + QStringLiteral(", ") + l.NUMEROPREDIO +
           QStringLiteral(" - ") + l.COMPLEMENTO + QStringLiteral(" - ") + l.BAIRRO + QStringLiteral(" (") +
           l.CODCIDADE + QLatin1Char(')');
}

QString TextoItemDeclarante(const TMemoryDeclarantes& d)
{
    // Blank fields keep their separator, so the sixteen values stay at fixed places and a missing
    // one cannot make two different entries look alike by shifting.
    return QStringList{d.NOMEDECLARANTE, d.DDD,          d.TELEFONE,      d.RG_NUMERO,
                       d.RG_SIGLAORGAO,  d.RG_UF,        d.CPF,           d.CNH,
                       d.QUALIFICACAO,   d.ENDERECO,     d.DECL_CNH_UF,   d.DECL_CTPS_NUM,
                       d.DECL_CTPS_SERIE, d.DECL_CTPS_UF, TextoData(d.DECL_RG_EXPEDICAO),
                       TextoData(d.DECL_CNH_EXPEDICAO)}
        .join(QStringLiteral(" - "));
}

// Does not fill the list: Nome() and Textos() are pure virtual here and cannot be called until the
// subclass exists, and the name is not set yet.
TFrmManutencaoListaLocal::TFrmManutencaoListaLocal(QWidget* p_Pai, const QString& p_Nome, const QString& p_Titulo,
                                                   const QString& p_NomeLista, bool p_Redimensiona)
    : QDialog(p_Pai)
{
    setObjectName(p_Nome);
    setWindowTitle(p_Titulo);
    if (!p_Redimensiona)
        setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    ChkLstBx = new QListWidget(this);
    ChkLstBx->setObjectName(p_NomeLista);
    // Wide enough for a doctor's name with its CRM, as the lists hold them.
    ChkLstBx->setMinimumSize(ChkLstBx->fontMetrics().averageCharWidth() * 70,
                             ChkLstBx->fontMetrics().height() * 10);
    BtBtnExcluir = new QPushButton(QStringLiteral("Excluir"), this);
    BtBtnExcluir->setObjectName(QStringLiteral("BtBtnExcluir"));
    BtBtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    BtBtnFechar->setObjectName(QStringLiteral("BtBtnFechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtBtnExcluir);
    botoes->addWidget(BtBtnFechar);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(ChkLstBx, 1);
    coluna->addLayout(botoes);
    // Holds the dialog at its layout's size hint, which also works where the Windows window hint
    // has no effect.
    if (!p_Redimensiona)
        coluna->setSizeConstraint(QLayout::SetFixedSize);
    connect(BtBtnExcluir, &QPushButton::clicked, this, [this] { BtBtnExcluirClick(); });
    connect(BtBtnFechar, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

// The first moment at which the subclass is complete and the opener has set the name.
void TFrmManutencaoListaLocal::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFrmManutencaoListaLocal::FormShow()
{
    // Without this a second show would double the rows.
    ChkLstBx->clear();
    for (const QString& texto : Textos(Nome())) {
        auto* item = new QListWidgetItem(texto, ChkLstBx);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TFrmManutencaoListaLocal::BtBtnExcluirClick()
{
    // Remove changes the shared list, not the widget, so the row indexes stay valid during the
    // loop.
    for (int i = 0; i < ChkLstBx->count(); ++i)
        if (ChkLstBx->item(i)->checkState() == Qt::Checked)
            Remove(ChkLstBx->item(i)->text());
    // Runs even with nothing ticked, and the result is then still Rejected, which AbreEditorLista
    // reports as true.
    GravaManutencao();
    done(QDialog::Rejected);
}

TFrmManutencaoMedicosCRM::TFrmManutencaoMedicosCRM(QWidget* p_Pai)
    : TFrmManutencaoListaLocal(p_Pai, QStringLiteral("FrmManutencaoMedicosCRM"),
                               QStringLiteral("Manutenção de Médicos e CRM"), QStringLiteral("ChkLstBxMedicosCRM"), false)
{
    // Another name for the base's list widget, not a second one.
    ChkLstBxMedicosCRM = ChkLstBx;
}

void TFrmManutencaoMedicosCRM::Registra()
{
    RegistraClasseFormulario<TFrmManutencaoMedicosCRM>(QStringLiteral("TFrmManutencaoMedicosCRM"));
}

QStringList TFrmManutencaoMedicosCRM::Textos(const QString& p_Nome)
{
    return TextosDoNome(Listas().ListaMedicos, p_Nome, &TextoItemMedico);
}

void TFrmManutencaoMedicosCRM::Remove(const QString& p_Texto)
{
    RemoveUltimo(Listas().ListaMedicos, p_Texto, &TextoItemMedico);
}

void TFrmManutencaoMedicosCRM::GravaManutencao() { Listas().GravaManutencaoListaMedicosCRM(); }

TFrmManutencaoLocalObito::TFrmManutencaoLocalObito(QWidget* p_Pai)
    : TFrmManutencaoListaLocal(p_Pai, QStringLiteral("FrmManutencaoLocalObito"),
                               QStringLiteral("Manutenção de Local do Óbito"), QStringLiteral("ChkLstBxLocalObito"),
                               false)
{
    ChkLstBxLocalObito = ChkLstBx;
}

void TFrmManutencaoLocalObito::Registra()
{
    RegistraClasseFormulario<TFrmManutencaoLocalObito>(QStringLiteral("TFrmManutencaoLocalObito"));
}

QStringList TFrmManutencaoLocalObito::Textos(const QString& p_Nome)
{
    return TextosDoNome(Listas().ListaLocaisObito, p_Nome, &TextoItemLocalObito);
}

void TFrmManutencaoLocalObito::Remove(const QString& p_Texto)
{
    RemoveUltimo(Listas().ListaLocaisObito, p_Texto, &TextoItemLocalObito);
}

void TFrmManutencaoLocalObito::GravaManutencao() { Listas().GravaManutListaLocalObito(); }

TFrmManutencaoDeclarante::TFrmManutencaoDeclarante(QWidget* p_Pai)
    : TFrmManutencaoListaLocal(p_Pai, QStringLiteral("FrmManutencaoDeclarante"),
                               QStringLiteral("Manutenção de Declarantes"), QStringLiteral("ChkLstBxDeclarante"), true)
{
    // Resizable, unlike the other two: a row joins sixteen fields and can run well past the
    // starting width.
    ChkLstBxDeclarante = ChkLstBx;
}

void TFrmManutencaoDeclarante::Registra()
{
    RegistraClasseFormulario<TFrmManutencaoDeclarante>(QStringLiteral("TFrmManutencaoDeclarante"));
}

QStringList TFrmManutencaoDeclarante::Textos(const QString& p_Nome)
{
    return TextosDoNome(Listas().ListaDeclarantes, p_Nome, &TextoItemDeclarante);
}

void TFrmManutencaoDeclarante::Remove(const QString& p_Texto)
{
    RemoveUltimo(Listas().ListaDeclarantes, p_Texto, &TextoItemDeclarante);
}

void TFrmManutencaoDeclarante::GravaManutencao() { Listas().GravaManutListaDeclarante(); }
