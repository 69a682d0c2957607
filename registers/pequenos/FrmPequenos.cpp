/*
 * Builds the entry forms of the small registers by giving the shared name form a descriptor and
 * three object factories. Judges, cemeteries and funeral homes also add controls to its grid and
 * carry their values in MostraCampos and LeCampos, which the base form calls when it fills and
 * reads the screen. A city travels as its key, with 0 standing for none.
 * RegistraFormulariosPequenos makes the forms and their listings available by class name, so it
 * has to run before one is opened that way.
 */
#include "registers/pequenos/FrmPequenos.h"

#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/pequenos/CemiterioCTR.h"
#include "registers/pequenos/EtniaCTR.h"
#include "registers/pequenos/FunerariaCTR.h"
#include "registers/pequenos/JornalCTR.h"
#include "registers/pequenos/JuizCTR.h"
#include "registers/pequenos/ListagensPequenos.h"
#include "registers/pequenos/MaternidadeCTR.h"
#include "registers/pequenos/NacionalidadeCTR.h"
#include "registers/pequenos/PostoindigenaCTR.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/relatorios/FrmFRPreview.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorCEP.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>

#include <optional>

namespace {

// Expands in the order the TFrmCadastroNome constructor expects: empty, new, load by key. The
// first two share the type TFabrica, so swapping them would still compile.
#define FABRICAS(C) FabricaVazia<C>(), FabricaNovo<C>(), FabricaCarrega<C>()

// The members, as the table of the small registers gives them.
const TDescricaoCadastroNome MATERNIDADE = {"FrmMaternidade", "Maternidade", "Maternidade", "QZ_TextEdit_Descri", 60,
                                            " Descrição   *", "NOMEMATERNIDADE", "TfrmFRPreviewMaternidade", true};
const TDescricaoCadastroNome ETNIA = {"FrmEtnia", "Etnia", "Etnia", "QZ_TextEdit_Nome", 50,
                                      " Nome *", "DESCRICAO", "TfrmFRPreviewEtnia", false};
const TDescricaoCadastroNome POSTO = {"FrmPostoIndigena", "Posto Indígena", "Posto Indígena", "QZ_TextEdit_Nome", 50,
                                      " Nome *", "DESCRICAO", "TfrmFRPreviewPostoIndigena", false};
const TDescricaoCadastroNome NACIONALIDADE = {"FrmNacionalidade", "Nacionalidades", "Nacionalidade",
                                              "QZ_TextEdit_Nacionalidade", 30, " Nacionalidade *", "NACIONALIDADE",
                                              "TfrmFRPreviewNacionalidade", false};
const TDescricaoCadastroNome JORNAL = {"FrmJornal", "Jornal", "Jornal", "QZ_TextEdit_Descri", 60,
                                       " Descrição *", "NOMEJORNAL", "TfrmFRPreviewJornal", false};
const TDescricaoCadastroNome JUIZES = {"FrmJuizes", "Juízes", "Juiz", "QZ_TextEdit_Nome", 60,
                                       " Nome                    *", "NOMEJUIZ", "TfrmFRPreviewRelJuiz", true};
// With nullptr as the listing, GeraListagem creates nothing for cemeteries.
const TDescricaoCadastroNome CEMITERIO = {"FrmCemiterio", "Cemitérios", "Cemitério", "QZ_TextEdit_NomeCemi", 60,
                                          " Nome              *", "NOMECEMITERIO", nullptr, true};
const TDescricaoCadastroNome FUNERARIA = {"FrmFuneraria", "Funerária", "Funerária", "QZ_TextEdit_NomeFuneraria", 60,
                                          " Nome                    *", "NOMEFUNERARIA", "TfrmFRPreviewFuneraria",
                                          false};

// The city is marked as required because CODCIDADE may not be null in either record that uses this
// panel.
TPnlPesquisa* PainelCidade(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda)
{
    auto* p = new TPnlPesquisa(p_Pai);
    p->setObjectName(QString::fromLatin1(p_Nome));
    p->DefineCaption(p_Legenda);
    p->DefineObrigatorio(Sim);
    return p;
}

// A key of 0 or less becomes empty text, so the panel is not asked to show a city numbered 0.
void MostraCidade(TPnlPesquisa& p_Painel, int p_Codigo)
{
    p_Painel.MostraDados(p_Codigo > 0 ? QString::number(p_Codigo) : QString());
}

}  // namespace

// The caption is decoded as UTF-8 so that accents survive, as in Endereço; component names are
// read as Latin-1 and should stay plain ASCII. p_Tamanho should equal the size of the column the
// text goes to.
TQZ_TextEdit* CriaTextoCadastro(QWidget* p_Pai, const char* p_Nome, int p_Tamanho, const char* p_Legenda)
{
    auto* e = new TQZ_TextEdit(p_Pai);
    e->setObjectName(QString::fromLatin1(p_Nome));
    e->DefineCharCase(ecUpperCase);
    e->setMaxLength(p_Tamanho);
    e->QZ_Label()->setText(QString::fromUtf8(p_Legenda));
    return e;
}

// Text that fails SomenteNumeros gives 0, and so does a number too large for int, because toInt
// returns 0 when it cannot convert. For example, "355" gives 355 and "35A" gives 0.
int CodigoCidadeDoPainel(const TPnlPesquisa& p_Painel)
{
    const QString codigo = Apara(p_Painel.PesquisaComboEdit->text());
    return SomenteNumeros(codigo) ? codigo.toInt() : 0;
}

void PreencheEnderecoDoCEP(const TPnlValidadorCEP& p_CEP, QLineEdit& p_Rua, QLineEdit& p_Bairro,
                           TPnlPesquisa& p_Cidade)
{
    if (!p_CEP.LocalizouCEP())
        return;
    p_Rua.setText(p_CEP.CEP_Rua());
    p_Bairro.setText(p_CEP.CEP_Bairro());
    // When DMClient() returns null, a client is built inside this optional and lives until the
    // function returns; otherwise nothing is built.
    std::optional<TDMClient> proprio;
    TDMClient* cliente = DMClient();
    if (!cliente)
        cliente = &proprio.emplace();
    const int cidade = cliente->RetornaCodigoCidade(p_CEP.CEP_Municipio(), p_CEP.CEP_UF());
    // Without a positive key the panel keeps the city it already had.
    if (cidade > 0)
        p_Cidade.MostraDados(QString::number(cidade));
}

// The base form copies the descriptor, but its texts are pointers to string literals, which last
// as long as the program. A descriptor built from temporary strings would leave them dangling.
TFrmMaternidade::TFrmMaternidade(QWidget* p_Pai) : TFrmCadastroNome(MATERNIDADE, FABRICAS(TMaternidadeCTR), p_Pai) {}
TFrmEtnia::TFrmEtnia(QWidget* p_Pai) : TFrmCadastroNome(ETNIA, FABRICAS(TEtniaCTR), p_Pai) {}
TFrmPostoIndigena::TFrmPostoIndigena(QWidget* p_Pai) : TFrmCadastroNome(POSTO, FABRICAS(TPostoindigenaCTR), p_Pai) {}
TFrmNacionalidade::TFrmNacionalidade(QWidget* p_Pai)
    : TFrmCadastroNome(NACIONALIDADE, FABRICAS(TNacionalidadeCTR), p_Pai)
{
}
TFrmJornal::TFrmJornal(QWidget* p_Pai) : TFrmCadastroNome(JORNAL, FABRICAS(TJornalCTR), p_Pai) {}

TFrmJuizes::TFrmJuizes(QWidget* p_Pai)
    : TFrmCadastroNome(JUIZES, FABRICAS(TJuizCTR), p_Pai)
{
    QWidget* fundo = ScrlBxFundoTela->widget();
    QZ_TextEdit_VaraLoc = CriaTextoCadastro(fundo, "QZ_TextEdit_VaraLoc", 100, " Vara Localidade *");
    QZ_ComboSelecao_Status = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Status->setObjectName(QStringLiteral("QZ_ComboSelecao_Status"));
    // The order matters: MostraCampos and LeCampos go by index, 0 for A and 1 for I.
    QZ_ComboSelecao_Status->DefineValues({QStringLiteral("A | Ativo"), QStringLiteral("I | Inativo")});
    QZ_ComboSelecao_Status->QZ_Label()->setText(QStringLiteral(" Status"));
    // Row 0 holds the name edit placed by the base form, so a descendant's controls start at row
    // 1.
    Grade()->addWidget(QZ_TextEdit_VaraLoc, 1, 1, 1, 3);
    Grade()->addWidget(QZ_ComboSelecao_Status, 2, 1);
}

void TFrmJuizes::MostraCampos()
{
    // The cast holds because this form's factories make TJuizCTR objects.
    const auto& j = static_cast<const TJuizCTR&>(Objeto());
    QZ_TextEdit_VaraLoc->setText(Apara(j.VARALOCALIDADE));
    // A status other than A, empty included, shows as Inativo, and LeCampos would then write it
    // back as I.
    QZ_ComboSelecao_Status->setCurrentIndex(j.STATUS == QLatin1String("A") ? 0 : 1);
    // Locked on an inclusion, where NovoRegistro has already set A.
    QZ_ComboSelecao_Status->setEnabled(go_Operacao == opEdicao);
}

void TFrmJuizes::LeCampos()
{
    auto& j = static_cast<TJuizCTR&>(Objeto());
    j.VARALOCALIDADE = QZ_TextEdit_VaraLoc->text();
    j.STATUS = QZ_ComboSelecao_Status->currentIndex() == 0 ? QStringLiteral("A") : QStringLiteral("I");
}

TFrmCemiterio::TFrmCemiterio(QWidget* p_Pai)
    : TFrmCadastroNome(CEMITERIO, FABRICAS(TCemiterioCTR), p_Pai)
{
    PnlPesquisaCidade = PainelCidade(ScrlBxFundoTela->widget(), "PnlPesquisaCidade", QStringLiteral(" Cidade"));
    Grade()->addWidget(PnlPesquisaCidade, 1, 1, 1, 3);
}

void TFrmCemiterio::FormCreate(QObject* Sender)
{
    TFrmCadastroNome::FormCreate(Sender);
    ConfiguraConsultaF7(*PnlPesquisaCidade, TiposConsulta::CIDADES);
}

void TFrmCemiterio::MostraCampos() { MostraCidade(*PnlPesquisaCidade, static_cast<const TCemiterioCTR&>(Objeto()).CODCIDADE); }

// Stores 0 when the panel holds no numeric code.
void TFrmCemiterio::LeCampos() { static_cast<TCemiterioCTR&>(Objeto()).CODCIDADE = CodigoCidadeDoPainel(*PnlPesquisaCidade); }

TFrmFuneraria::TFrmFuneraria(QWidget* p_Pai)
    : TFrmCadastroNome(FUNERARIA, FABRICAS(TFunerariaCTR), p_Pai)
{
    QWidget* fundo = ScrlBxFundoTela->widget();
    // The limits 40, 6, 15 and 30 equal the Tamanho of ENDERECO, NUMEROPREDIO, COMPLEMENTO and
    // BAIRRO in TFunerariaCTR; change both sides together.
    QZ_TextEdit_EndFuneraria = CriaTextoCadastro(fundo, "QZ_TextEdit_EndFuneraria", 40, " Endereço");
    QZ_TextEdit_NumFuneraria = CriaTextoCadastro(fundo, "QZ_TextEdit_NumFuneraria", 6, " Nº");
    QZ_TextEdit_ComplementoFuner = CriaTextoCadastro(fundo, "QZ_TextEdit_ComplementoFuner", 15, " Complemento");
    QZ_TextEdit_Bairro = CriaTextoCadastro(fundo, "QZ_TextEdit_Bairro", 30, " Bairro");
    PnlValidadorCEPFune = new TPnlValidadorCEP(fundo);
    PnlValidadorCEPFune->setObjectName(QStringLiteral("PnlValidadorCEPFune"));
    PnlValidadorCEPFune->DefineObrigatorio(Nao);
    QZ_ValidadorDoc_Telefone = new TQZ_ValidadorDoc(fundo);
    QZ_ValidadorDoc_Telefone->setObjectName(QStringLiteral("QZ_ValidadorDoc_Telefone"));
    // The same mask that TELEFONE carries in TFunerariaCTR, so the form and the grid show the
    // number alike.
    QZ_ValidadorDoc_Telefone->DefineEditMask(QStringLiteral("9999\\-9999;0; "));
    QZ_ValidadorDoc_Telefone->QZ_Label()->setText(QStringLiteral(" Telefone"));
    PnlPesquisaCidadeFuneraria =
        PainelCidade(fundo, "PnlPesquisaCidadeFuneraria", QStringLiteral(" Cidade                   *"));
    // The street spans columns 1 and 2 and leaves column 3 to the number; on the next row the
    // district spans 2 and 3.
    Grade()->addWidget(QZ_TextEdit_EndFuneraria, 1, 1, 1, 2);
    Grade()->addWidget(QZ_TextEdit_NumFuneraria, 1, 3);
    Grade()->addWidget(QZ_TextEdit_ComplementoFuner, 2, 1);
    Grade()->addWidget(QZ_TextEdit_Bairro, 2, 2, 1, 2);
    Grade()->addWidget(PnlValidadorCEPFune, 3, 1);
    Grade()->addWidget(QZ_ValidadorDoc_Telefone, 3, 2);
    Grade()->addWidget(PnlPesquisaCidadeFuneraria, 4, 1, 1, 3);
    // Passing this as the context ends the connection when the form is destroyed, so the lambda
    // cannot run on a dead form.
    connect(PnlValidadorCEPFune->ButtonCEP(), &QToolButton::clicked, this, [this] { PnlValidadorCEPFuneButtonCEPClick(); });
}

void TFrmFuneraria::FormCreate(QObject* Sender)
{
    TFrmCadastroNome::FormCreate(Sender);
    ConfiguraConsultaF7(*PnlPesquisaCidadeFuneraria, TiposConsulta::CIDADES);
}

void TFrmFuneraria::MostraCampos()
{
    const auto& f = static_cast<const TFunerariaCTR&>(Objeto());
    QZ_TextEdit_EndFuneraria->setText(Apara(f.ENDERECO));
    QZ_TextEdit_NumFuneraria->setText(Apara(f.NUMEROPREDIO));
    QZ_TextEdit_ComplementoFuner->setText(Apara(f.COMPLEMENTO));
    QZ_TextEdit_Bairro->setText(Apara(f.BAIRRO));
    // Filled through the inner masked edit, but read back in LeCampos through the panel's Texto().
    PnlValidadorCEPFune->ValidadorMaskEdit()->setText(Apara(f.CEP));
    QZ_ValidadorDoc_Telefone->DefineTexto(Apara(f.TELEFONE));
    MostraCidade(*PnlPesquisaCidadeFuneraria, f.CODCIDADE);
}

// DDD has no control: it keeps the value the record was loaded with.
void TFrmFuneraria::LeCampos()
{
    auto& f = static_cast<TFunerariaCTR&>(Objeto());
    f.ENDERECO = QZ_TextEdit_EndFuneraria->text();
    f.NUMEROPREDIO = QZ_TextEdit_NumFuneraria->text();
    f.COMPLEMENTO = QZ_TextEdit_ComplementoFuner->text();
    f.BAIRRO = QZ_TextEdit_Bairro->text();
    f.CEP = PnlValidadorCEPFune->Texto();
    f.TELEFONE = QZ_ValidadorDoc_Telefone->Texto();
    f.CODCIDADE = CodigoCidadeDoPainel(*PnlPesquisaCidadeFuneraria);
}

void TFrmFuneraria::PnlValidadorCEPFuneButtonCEPClick()
{
    // PreencheEnderecoDoCEP makes the same test but reports nothing back, so without this one the
    // focus would jump to the number even when no address was found.
    if (!PnlValidadorCEPFune->LocalizouCEP())
        return;
    PreencheEnderecoDoCEP(*PnlValidadorCEPFune, *QZ_TextEdit_EndFuneraria, *QZ_TextEdit_Bairro,
                          *PnlPesquisaCidadeFuneraria);
    // The look-up supplies no house number, so typing continues there.
    QZ_TextEdit_NumFuneraria->setFocus();
}

void RegistraFormulariosPequenos()
{
    RegistraClasseFormulario<TFrmMaternidade>(QStringLiteral("TFrmMaternidade"));
    RegistraClasseFormulario<TFrmEtnia>(QStringLiteral("TFrmEtnia"));
    RegistraClasseFormulario<TFrmPostoIndigena>(QStringLiteral("TFrmPostoIndigena"));
    RegistraClasseFormulario<TFrmNacionalidade>(QStringLiteral("TFrmNacionalidade"));
    RegistraClasseFormulario<TFrmJornal>(QStringLiteral("TFrmJornal"));
    RegistraClasseFormulario<TFrmJuizes>(QStringLiteral("TFrmJuizes"));
    RegistraClasseFormulario<TFrmCemiterio>(QStringLiteral("TFrmCemiterio"));
    RegistraClasseFormulario<TFrmFuneraria>(QStringLiteral("TFrmFuneraria"));
    // Descriptors name their listings as text, so a missing registration would show up at run
    // time, not when compiling. The newspaper and judge listings are registered by the call below.
    TfrmFRPreview::Registra();
    RegistraListagensPequenos();
}
