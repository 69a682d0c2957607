/*
 * Searches people by name, CPF or CNPJ through the procedure CONSULTA_CLIENTES and lists their
 * entries in a grid. A click on "Localizar" first runs a limited query; if the rows fit the limit,
 * the full query reads them again sorted, otherwise the cut list stays with a notice. The rows are
 * then scanned for a restriction, which turns on the red label. CDSBusca is shared by the search
 * and the grid's model, so it must outlive the grid.
 */
#include "registers/indicador/FrmIndicadorPessoalGeral.h"

#include "core/base/ChaveFonetica.h"
#include "core/base/Mascaras.h"
#include "core/base/Texto.h"
#include "core/data/DMServer.h"
#include "core/data/ModeloDataSetMemoria.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Processando.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/forms/CondicaoPesquisa.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_Label.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/validadores/QZ_ValidadorDoc.h"

#include <QBrush>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace {

struct TColunaBusca {
    const char* campo;
    const char* titulo;
};
// Pairs the query's column names with the captions on screen. A column added to
// ChamadaProcedimento but not here keeps the base model's heading.
const TColunaBusca COLUNAS[] = {
    {"NOME", "Nome"},   {"CPF", "CPF"},     {"CNPJ", "CNPJ"},   {"TIPO", "Tipo"},           {"FUNCAO", "Função"},
    {"LIVRO", "Livro"}, {"FOLHA", "Folha"}, {"TERMO", "Termo/Ficha"}, {"DATA", "Data"}, {"RESTRICAO", "Restrição"},
};

// The grid of the index: the columns' captions, CPF and CNPJ masked, the
// entry number with thousands points, and every "RESTRIÇÃO" cell in red on
// yellow so the clerk cannot miss it.
class TModeloBusca : public TModeloDataSetMemoria {
public:
    using TModeloDataSetMemoria::TModeloDataSetMemoria;

    QVariant headerData(int p_Secao, Qt::Orientation p_Orientacao, int p_Papel) const override
    {
        // The fields can be read only from an open dataset; before the first search, the request
        // goes on to the base class.
        if (p_Orientacao == Qt::Horizontal && p_Papel == Qt::DisplayRole && DataSet() && DataSet()->Ativo() &&
            p_Secao < DataSet()->NumeroCampos()) {
            const QString nome = DataSet()->CampoDe(p_Secao).Nome();
            for (const TColunaBusca& c : COLUNAS)
                if (nome.compare(QLatin1String(c.campo), Qt::CaseInsensitive) == 0)
                    return QString::fromUtf8(c.titulo);
        }
        return TModeloDataSetMemoria::headerData(p_Secao, p_Orientacao, p_Papel);
    }

    QVariant data(const QModelIndex& p_Indice, int p_Papel) const override
    {
        if (!p_Indice.isValid() || !DataSet())
            return {};
        if (p_Papel == Qt::DisplayRole) {
            // Columns are recognised by name, not position, so the order of the SELECT can change
            // without moving the masks.
            const QString nome = DataSet()->CampoDe(p_Indice.column()).Nome().toUpper();
            const QVariant v = DataSet()->ValorEm(p_Indice.row(), p_Indice.column());
            if (nome == QLatin1String("CPF"))
                return FormataCPF(v.toString());
            if (nome == QLatin1String("CNPJ"))
                return FormataCNPJ(v.toString());
            // With the Brazilian locale, 1234567 shows as 1.234.567. A null entry number gives an
            // empty cell, where toLongLong would have given 0.
            if (nome == QLatin1String("TERMO"))
                return v.isValid() && !v.isNull() ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toLongLong())
                                                  : QString();
        }
        if (p_Papel == Qt::ForegroundRole || p_Papel == Qt::BackgroundRole) {
            // The base class is asked for the text, so the masks above play no part. The whole
            // cell must equal FUNCAO_RESTRICAO, in whichever column it stands; a longer text that
            // merely contains it keeps the normal colours.
            if (TModeloDataSetMemoria::data(p_Indice, Qt::DisplayRole).toString() ==
                TFrmIndicadorPessoalGeral::FUNCAO_RESTRICAO)
                return p_Papel == Qt::ForegroundRole ? QBrush(Qt::red) : QBrush(Qt::yellow);
        }
        return TModeloDataSetMemoria::data(p_Indice, p_Papel);
    }
};

TQZ_ValidadorDoc* NovoDocumento(QWidget* p_Pai, const char* p_Nome, TMode p_Modo, const QString& p_Mascara,
                                const QString& p_Legenda)
{
    auto* e = new TQZ_ValidadorDoc(p_Pai);
    e->setObjectName(QString::fromLatin1(p_Nome));
    e->DefineDOC_Mode(p_Modo);
    e->DefineEditMask(p_Mascara);
    e->QZ_Label()->setText(p_Legenda);
    return e;
}

}  // namespace

TFrmIndicadorPessoalGeral::TFrmIndicadorPessoalGeral(QWidget* p_Pai)
    : QWidget(p_Pai)
{
    setObjectName(QStringLiteral("FrmIndicadorPessoalGeral"));
    setWindowTitle(QStringLiteral("Indicador Pessoal - Geral"));

    LblTitulo = new QLabel(QStringLiteral("INDICADOR PESSOAL - BUSCA GERAL"), this);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));

    QZ_TextEdit_Nome = new TQZ_TextEdit(this);
    QZ_TextEdit_Nome->setObjectName(QStringLiteral("QZ_TextEdit_Nome"));
    QZ_TextEdit_Nome->DefineCharCase(ecUpperCase);
    QZ_TextEdit_Nome->setMaxLength(60);
    QZ_TextEdit_Nome->QZ_Label()->setText(QStringLiteral(" Nome"));

    QZ_ValidadorDoc_CPF =
        NovoDocumento(this, "QZ_ValidadorDoc_CPF", moCPF, QStringLiteral("999\\.999\\.999\\-99;0; "), QStringLiteral(" CPF"));
    QZ_ValidadorDoc_CNPJ = NovoDocumento(this, "QZ_ValidadorDoc_CNPJ", moCNPJ,
                                         QStringLiteral("99\\.999\\.999\\/9999\\-99;0; "), QStringLiteral(" CNPJ"));

    QZ_CheckBox_NomeExato = new TQZ_CheckBox(this);
    QZ_CheckBox_NomeExato->setObjectName(QStringLiteral("QZ_CheckBox_NomeExato"));
    QZ_CheckBox_NomeExato->setText(QStringLiteral("Nome exato"));
    QZ_CheckBox_Fonetico = new TQZ_CheckBox(this);
    QZ_CheckBox_Fonetico->setObjectName(QStringLiteral("QZ_CheckBox_Fonetico"));
    QZ_CheckBox_Fonetico->setText(QStringLiteral("Busca Fonética"));

    BtBtnLocalizar = new QPushButton(QStringLiteral("Localizar"), this);
    BtBtnLocalizar->setObjectName(QStringLiteral("BtBtnLocalizar"));

    LblRestricao = new QLabel(FUNCAO_RESTRICAO, this);
    LblRestricao->setObjectName(QStringLiteral("LblRestricao"));
    LblRestricao->setStyleSheet(QStringLiteral("color: red; background: yellow; font-weight: bold;"));
    // Stays hidden until a search finds a row whose FUNCAO is the restriction.
    LblRestricao->setVisible(false);

    cxGrdBusca = new QTableView(this);
    cxGrdBusca->setObjectName(QStringLiteral("cxGrdBusca"));
    // The model keeps the address of CDSBusca and has the grid as its parent, so deleting the grid
    // deletes the model too; the destructor relies on this.
    cxGrdBusca->setModel(new TModeloBusca(&CDSBusca, cxGrdBusca));
    cxGrdBusca->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrdBusca->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrdBusca->horizontalHeader()->setStretchLastSection(true);

    LblMaisRegistros = new QLabel(AvisoMaisLinhas(), this);
    LblMaisRegistros->setObjectName(QStringLiteral("LblMaisRegistros"));
    LblMaisRegistros->setWordWrap(true);
    LblMaisRegistros->setVisible(false);

    auto* grade = new QGridLayout;
    grade->setColumnMinimumWidth(0, 110);
    grade->addWidget(QZ_TextEdit_Nome, 0, 1, 1, 3);
    grade->addWidget(QZ_CheckBox_NomeExato, 0, 4);
    grade->addWidget(QZ_CheckBox_Fonetico, 0, 5);
    grade->addWidget(QZ_ValidadorDoc_CPF, 1, 1);
    grade->addWidget(QZ_ValidadorDoc_CNPJ, 1, 3);
    grade->addWidget(BtBtnLocalizar, 1, 4);
    grade->addWidget(LblRestricao, 1, 5);
    grade->setColumnStretch(6, 1);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(LblTitulo);
    coluna->addLayout(grade);
    coluna->addWidget(cxGrdBusca, 1);
    coluna->addWidget(LblMaisRegistros);

    // The two name modes exclude each other.
    connect(QZ_CheckBox_NomeExato, &QCheckBox::toggled, this, [this](bool p_Marcado) {
        // Acts only on checking. Clearing the other box fires its toggled(false), which does
        // nothing, so the two handlers do not call each other in circles. Both boxes may be clear,
        // which gives mode "N".
        if (p_Marcado)
            QZ_CheckBox_Fonetico->setChecked(false);
    });
    connect(QZ_CheckBox_Fonetico, &QCheckBox::toggled, this, [this](bool p_Marcado) {
        if (p_Marcado)
            QZ_CheckBox_NomeExato->setChecked(false);
    });
    connect(BtBtnLocalizar, &QPushButton::clicked, this, [this] { BtBtnLocalizarClick(); });
}

// QWidget deletes its children after this class's members are gone. Left to that order, the model
// would still point at a destroyed CDSBusca.
TFrmIndicadorPessoalGeral::~TFrmIndicadorPessoalGeral()
{
    // The grid's model watches the dataset; it goes first.
    delete cxGrdBusca;
}

void TFrmIndicadorPessoalGeral::Registra()
{
    RegistraClasseFormulario<TFrmIndicadorPessoalGeral>(QStringLiteral("TFrmIndicadorPessoalGeral"));
}

void TFrmIndicadorPessoalGeral::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Set on each show, so the user can type a name at once when coming back to the window.
    QZ_TextEdit_Nome->setFocus();
}

QString TFrmIndicadorPessoalGeral::MontaConsulta() const
{
    // The sort is added here and not in ChamadaProcedimento, so that the limited query can go
    // without it.
    return ChamadaProcedimento() + QStringLiteral(" ORDER BY NOME, CPF, TIPO, FUNCAO, LIVRO, FOLHA, TERMO");
}

// Built on the unsorted call: a sort would make the server gather the matches before it could
// return the first ones.
QString TFrmIndicadorPessoalGeral::MontaConsultaPrimeiras() const { return LimitaLinhasPesquisa(ChamadaProcedimento()); }

QString TFrmIndicadorPessoalGeral::ChamadaProcedimento() const
{
    QString nome = Apara(QZ_TextEdit_Nome->text());
    // In phonetic mode the procedure receives the key in place of the typed name. The mode below
    // must say so, or the key would be compared as if it were a name.
    if (QZ_CheckBox_Fonetico->isChecked())
        nome = ChaveFonetica(nome);
    // "S" asks for the exact name, "F" for the phonetic key and "N" for neither.
    const QString modo = QZ_CheckBox_NomeExato->isChecked() ? QStringLiteral("S")
                         : QZ_CheckBox_Fonetico->isChecked() ? QStringLiteral("F")
                                                             : QStringLiteral("N");
    // The arguments go by position: name, CPF, CNPJ, mode. For ANA with "Nome exato" checked and
    // no documents, the call ends in CONSULTA_CLIENTES('ANA', '', '', 'S'). The selected names
    // must agree with COLUNAS, with the names tested in TModeloBusca::data and with the FUNCAO
    // field read after the search.
    return QStringLiteral("SELECT NOME, CPF, CNPJ, TIPO, FUNCAO, LIVRO, FOLHA, TERMO, DATA, RESTRICAO FROM "
                          "CONSULTA_CLIENTES(") +
           QuotedStr(nome) + QStringLiteral(", ") + QuotedStr(Apara(QZ_ValidadorDoc_CPF->Texto())) +
           QStringLiteral(", ") + QuotedStr(Apara(QZ_ValidadorDoc_CNPJ->Texto())) + QStringLiteral(", ") +
           QuotedStr(modo) + QLatin1Char(')');
}

void TFrmIndicadorPessoalGeral::BtBtnLocalizarClick()
{
    // Closed before the fields are checked, so the old rows leave the grid even when the search is
    // refused.
    CDSBusca.Fecha();
    CDSBusca.DefineServidor(DMServer());
    CDSBusca.DefineNomeProvedor(QStringLiteral("DSPConsulta4"));
    // One filled field is enough. Blanks count as empty, so a name made of spaces does not start a
    // search.
    if (Apara(QZ_TextEdit_Nome->text()).isEmpty() && Apara(QZ_ValidadorDoc_CPF->Texto()).isEmpty() &&
        Apara(QZ_ValidadorDoc_CNPJ->Texto()).isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Você deve informar um Nome, CPF ou CNPJ."), MSG_INFORMACAO);
        return;
    }
    bool abriu = false;
    bool mais = false;
    {
        // The pointer owns the progress window, and the block's end destroys it before a message
        // box or a focus change below.
        std::unique_ptr<TfrmProcessando> progresso(MostraProcessando(this, QStringLiteral("Processando"), true, 100));
        CDSBusca.DefineTextoComando(MontaConsultaPrimeiras());
        abriu = DMServer() && DMServer()->Open_Dataset(CDSBusca);
        // True when there were more rows than the limit. The rows kept are then in the order the
        // server sent them, and LblMaisRegistros tells the user that the list is incomplete.
        mais = abriu && CortaLinhasAlemDoLimite(CDSBusca);
        // All of them fit: they are read again in the grid's order.
        if (abriu && !mais) {
            CDSBusca.Fecha();
            CDSBusca.DefineTextoComando(MontaConsulta());
            // DMServer() needs no second test: abriu is true only if it was there for the first
            // query.
            abriu = DMServer()->Open_Dataset(CDSBusca);
        }
    }
    LblMaisRegistros->setVisible(mais);
    bool restricao = false;
    if (abriu) {
        // Looked up once; the field gives the value of the current row as the loop moves the
        // cursor.
        TCampoMemoria& funcao = CDSBusca.CampoPorNome(QStringLiteral("FUNCAO"));
        for (CDSBusca.Primeiro(); !CDSBusca.Fim(); CDSBusca.Proximo()) {
            if (funcao.ComoTexto() == FUNCAO_RESTRICAO) {
                restricao = true;
                // One restricted row is enough to show the label, so the scan ends there.
                break;
            }
        }
        // The scan leaves the cursor on the restricted row or past the end; this takes it back to
        // the first row, the one selected below.
        CDSBusca.Primeiro();
    }
    // Also runs when the query failed: restricao is then still false, and the label of an earlier
    // search goes away.
    LblRestricao->setVisible(restricao);
    GravaLog(QStringLiteral("Saiu do loop de restrição"), QStringLiteral("S"));
    GravaLog(QStringLiteral("Saiu da consulta restrição"), QStringLiteral("S"));
    // With rows, the grid takes the focus for the keyboard; with none, the user returns to the
    // name to try again. A query that failed to open enters neither branch, so it is not reported
    // as "no client found".
    if (abriu && !CDSBusca.Vazio()) {
        cxGrdBusca->setFocus();
        cxGrdBusca->selectRow(0);
    } else if (abriu) {
        ExibeMensagem(0, QStringLiteral("Nenhum cliente localizado para os dados informados."), MSG_INFORMACAO);
        QZ_TextEdit_Nome->setFocus();
    }
}
