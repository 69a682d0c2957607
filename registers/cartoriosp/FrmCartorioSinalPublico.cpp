/*
 * Builds the entry screen for a registry office and moves its data between the widgets and a
 * TCartoriospCTR held in gvo_Objeto. The constructor creates and places the widgets, and
 * FormCreate supplies the first object, which must exist before a method goes through Cartorio().
 * Controller_Para_Tela swaps that object for a stored row or a new record and shows it;
 * Tela_Para_Controller copies the edited values back into the same object. A second small class
 * sets the title and columns of the listing, which the form opens by its registered class name.
 */
#include "registers/cartoriosp/FrmCartorioSinalPublico.h"

#include "core/base/Texto.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/cartoriosp/CartoriospCTR.h"
#include "registers/pequenos/FrmPequenos.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorCEP.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

TFrmCartorioSinalPublico::TFrmCartorioSinalPublico(QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
{
    setObjectName(QStringLiteral("FrmCartorioSinalPublico"));
    setWindowTitle(QStringLiteral("Cartório - Sinal Público"));
    // The fields go on the inner widget of the base form's scroll area, so the base constructor
    // must already have set one. As their Qt parent it also deletes them.
    QWidget* fundo = ScrlBxFundoTela->widget();
    QZ_TextEdit_NomeCartorio = CriaTextoCadastro(fundo, "QZ_TextEdit_NomeCartorio", 60, " Nome Cartório *");
    QZ_ValidadorDoc_CNS = new TQZ_ValidadorDoc(fundo);
    QZ_ValidadorDoc_CNS->setObjectName(QStringLiteral("QZ_ValidadorDoc_CNS"));
    QZ_ValidadorDoc_CNS->DefineEditMask(QStringLiteral("99\\.999\\-9;0; "));
    QZ_ValidadorDoc_CNS->QZ_Label()->setText(QStringLiteral(" CNS"));
    QZ_TextEdit_Endereco = CriaTextoCadastro(fundo, "QZ_TextEdit_Endereco", 40, " Endereço          *");
    QZ_TextEdit_Numero = CriaTextoCadastro(fundo, "QZ_TextEdit_Numero", 6, " Nº *");
    QZ_TextEdit_Bairro = CriaTextoCadastro(fundo, "QZ_TextEdit_Bairro", 30, " Bairro                *");
    PnlValidadorCEP_SinalPu = new TPnlValidadorCEP(fundo);
    PnlValidadorCEP_SinalPu->setObjectName(QStringLiteral("PnlValidadorCEP_SinalPu"));
    PnlValidadorCEP_SinalPu->DefineObrigatorio(Nao);
    EdtDDD = new TQZ_MaskEdit(fundo);
    EdtDDD->setObjectName(QStringLiteral("EdtDDD"));
    EdtDDD->DefineEditMask(QStringLiteral("999;0; "));
    QZ_ValidadorDoc_Telefone = new TQZ_ValidadorDoc(fundo);
    QZ_ValidadorDoc_Telefone->setObjectName(QStringLiteral("QZ_ValidadorDoc_Telefone"));
    QZ_ValidadorDoc_Telefone->DefineEditMask(QStringLiteral("9999\\-9999;0; "));
    QZ_ValidadorDoc_Telefone->QZ_Label()->setText(QStringLiteral(" Telefone"));
    PnlPesquisaCidade = new TPnlPesquisa(fundo);
    PnlPesquisaCidade->setObjectName(QStringLiteral("PnlPesquisaCidade"));
    PnlPesquisaCidade->DefineCaption(QStringLiteral(" Cidade *"));
    PnlPesquisaCidade->DefineObrigatorio(Sim);

    auto* grade = new QGridLayout;
    // Column 0 holds no widget; its 150 pixels indent the fields. Column 4 takes the spare width,
    // so the columns before it do not spread when the window grows.
    grade->setColumnMinimumWidth(0, 150);
    grade->setColumnStretch(4, 1);
    grade->addWidget(QZ_TextEdit_NomeCartorio, 0, 1, 1, 3);
    grade->addWidget(QZ_ValidadorDoc_CNS, 0, 4);
    grade->addWidget(QZ_TextEdit_Endereco, 1, 1, 1, 2);
    grade->addWidget(QZ_TextEdit_Numero, 1, 3);
    grade->addWidget(QZ_TextEdit_Bairro, 2, 1, 1, 2);
    grade->addWidget(PnlValidadorCEP_SinalPu, 2, 3);
    grade->addWidget(EdtDDD, 3, 1);
    grade->addWidget(QZ_ValidadorDoc_Telefone, 3, 2);
    grade->addWidget(PnlPesquisaCidade, 4, 1, 1, 3);
    // Built with fundo as parent, this layout becomes the layout of fundo; the grid has no parent
    // until addLayout hands it over. The stretch below the grid keeps the rows at the top.
    auto* coluna = new QVBoxLayout(fundo);
    coluna->addLayout(grade);
    coluna->addStretch(1);
    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("Cartório - Sinal Público"));
    // Passing this as the context object ends the connection with the form, so the lambda cannot
    // run on a destroyed form.
    connect(PnlValidadorCEP_SinalPu->ButtonCEP(), &QToolButton::clicked, this,
            [this] { PnlValidadorCEP_SinalPuButtonCEPClick(); });
}

void TFrmCartorioSinalPublico::Registra()
{
    // The second name must stay equal to the text GeraListagem passes on, so change both together.
    RegistraClasseFormulario<TFrmCartorioSinalPublico>(QStringLiteral("TFrmCartorioSinalPublico"));
    RegistraClasseFormulario<TFrmPreviewCartorioSP>(QStringLiteral("TFrmPreviewCartorioSP"));
}

// The cast is unchecked: gvo_Objeto must be set and must hold a TCartoriospCTR, as each assignment
// in this class ensures. The reference dies when Controller_Para_Tela assigns a new object, so do
// not keep it across that call.
TCartoriospCTR& TFrmCartorioSinalPublico::Cartorio() const { return static_cast<TCartoriospCTR&>(*gvo_Objeto); }

void TFrmCartorioSinalPublico::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    LblTitulo->setText(QStringLiteral("CARTÓRIO - SINAL PÚBLICO"));
    // An empty object from the start gives Cartorio() something to refer to before a record is
    // loaded.
    gvo_Objeto = std::make_unique<TCartoriospCTR>();
    ConfiguraConsultaF7(*PnlPesquisaCidade, TiposConsulta::CIDADES);
}

void TFrmCartorioSinalPublico::AtualizaLblEdtCodigo()
{
    LblEdtCodigo->setText(QString::number(Cartorio().CODCARTORIOSP));
}

// Gives the key of the search grid's current row, or 0 when the column is missing, the dataset is
// closed or it has no rows. The null test on the field comes first because the value is read
// through that pointer.
int TFrmCartorioSinalPublico::CodigoSelecionado()
{
    TCampoMemoria* campo = CDSConsulta().ProcuraCampo(QStringLiteral("CODCARTORIOSP"));
    return campo && CDSConsulta().Ativo() && !CDSConsulta().Vazio() ? campo->ComoInteiro() : 0;
}

void TFrmCartorioSinalPublico::Controller_Para_Tela()
{
    // Only an edit loads the selected row; any other operation starts from a new record. The old
    // object is destroyed here, so the reference c is taken after the assignment.
    if (go_Operacao == opEdicao)
        gvo_Objeto = TCartoriospCTR::CarregaObjeto(QString::number(CodigoSelecionado()));
    else
        gvo_Objeto = TCartoriospCTR::NovoRegistro();
    const TCartoriospCTR& c = Cartorio();
    AtualizaLblEdtCodigo();
    QZ_TextEdit_NomeCartorio->setText(Apara(c.NOME));
    QZ_ValidadorDoc_CNS->DefineTexto(Apara(c.CODSERVENTIA));
    QZ_TextEdit_Endereco->setText(Apara(c.ENDERECO));
    QZ_TextEdit_Numero->setText(Apara(c.NUMEROPREDIO));
    QZ_TextEdit_Bairro->setText(Apara(c.BAIRRO));
    PnlValidadorCEP_SinalPu->ValidadorMaskEdit()->setText(Apara(c.CEP));
    EdtDDD->setText(Apara(c.DDD));
    QZ_ValidadorDoc_Telefone->DefineTexto(Apara(c.TELEFONE));
    // A city code of 0 or less means no city is set, and the panel then gets an empty text instead
    // of "0".
    PnlPesquisaCidade->MostraDados(c.CODCIDADE > 0 ? QString::number(c.CODCIDADE) : QString());
    QZ_TextEdit_NomeCartorio->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

void TFrmCartorioSinalPublico::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    TCartoriospCTR& c = Cartorio();
    // An insert gets -1 in place of the provisional number shown on screen. An edit takes the key
    // from the grid again, so the grid must still stand on the row that was loaded.
    c.CODCARTORIOSP = go_Operacao == opInclusao ? -1 : CodigoSelecionado();
    c.NOME = QZ_TextEdit_NomeCartorio->text();
    c.CODSERVENTIA = QZ_ValidadorDoc_CNS->Texto();
    c.ENDERECO = QZ_TextEdit_Endereco->text();
    c.NUMEROPREDIO = QZ_TextEdit_Numero->text();
    c.BAIRRO = QZ_TextEdit_Bairro->text();
    c.CEP = PnlValidadorCEP_SinalPu->Texto();
    c.DDD = EdtDDD->Texto();
    c.TELEFONE = QZ_ValidadorDoc_Telefone->Texto();
    c.CODCIDADE = CodigoCidadeDoPainel(*PnlPesquisaCidade);
}

// Leaves the typed address alone when the postal code was not found. Otherwise street, district
// and city are filled from it and the focus goes to the building number, which the user still has
// to type.
void TFrmCartorioSinalPublico::PnlValidadorCEP_SinalPuButtonCEPClick()
{
    if (!PnlValidadorCEP_SinalPu->LocalizouCEP())
        return;
    PreencheEnderecoDoCEP(*PnlValidadorCEP_SinalPu, *QZ_TextEdit_Endereco, *QZ_TextEdit_Bairro, *PnlPesquisaCidade);
    QZ_TextEdit_Numero->setFocus();
}

void TFrmCartorioSinalPublico::GeraListagem() { CriaListagemNoPainel(QStringLiteral("TFrmPreviewCartorioSP")); }

TFrmPreviewCartorioSP::TFrmPreviewCartorioSP(QWidget* p_Pai)
    : TfrmFRPreview(p_Pai)
{
    setObjectName(QStringLiteral("FrmPreviewCartorioSP"));
    setWindowTitle(QStringLiteral("Cartórios - Sinal Público"));
    Report.definicao.titulo = QStringLiteral("Listagem de Cartórios");
    // An entry names the dataset field, the column heading, a number and, if wanted, an alignment;
    // the first two entries leave the alignment at its default.
    Report.definicao.colunas = {{QStringLiteral("NOME"), QStringLiteral("Cartório"), 5},
                                {QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 3},
                                {QStringLiteral("ESTADO"), QStringLiteral("UF"), 1, Qt::AlignHCenter},
                                {QStringLiteral("CODSERVENTIA"), QStringLiteral("CNS"), 2, Qt::AlignHCenter}};
}
