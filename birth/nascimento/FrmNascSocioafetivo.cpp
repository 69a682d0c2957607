/*
 * Builds a modal form for one socio-affective father, copies a caller's object into its fields and
 * copies the fields back after checking them. The constructor creates and lays out the controls
 * once. Controler_Para_Tela then loads whatever gvo_SocioAfetivo points to, so that pointer has to
 * be set before the call. From there the controls hold the working copy. The object stays as it
 * was until BtnConfirmarClick has passed ValidaTelaSocioafetivo, which may itself tidy some fields
 * on the way. The dialog result, accepted or rejected, tells the caller which way it closed.
 */
#include "birth/nascimento/FrmNascSocioafetivo.h"

#include "acts/memoria/PainelMemoria.h"
#include "birth/nascimento/Nasc_SocioAfetivoCTR.h"
#include "core/base/Texto.h"
#include "core/system/Mensagem.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/TextoMascara.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidacaoDocumentos.h"
#include "shell/validadores/ValidadorRG.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Returns the pointer it was given, with its own type, so a control can be created, named and
// assigned in one expression. The name goes through Latin-1, which is enough for the plain ASCII
// names used here.
template <class T>
T* NomeiaSocio(T* p_Controle, const char* p_Nome)
{
    p_Controle->setObjectName(QString::fromLatin1(p_Nome));
    return p_Controle;
}

// The maximum length is a fixed number given by the constructor, not read from a column mapping.
// If a column behind one of these fields changes size, the number in the constructor has to be
// changed by hand.
TQZ_TextEdit* TextoSocio(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda, int p_Tamanho, TCharCase p_Caixa)
{
    auto* e = NomeiaSocio(new TQZ_TextEdit(p_Pai), p_Nome);
    e->DefineCharCase(p_Caixa);
    e->setMaxLength(p_Tamanho);
    e->QZ_Label()->setText(p_Legenda);
    return e;
}

TQZ_DateEdit* DataSocio(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda)
{
    auto* e = NomeiaSocio(new TQZ_DateEdit(p_Pai), p_Nome);
    e->QZ_Label()->setText(p_Legenda);
    return e;
}

// The mode decides which kind of document the control handles; the same class serves CPF, CNH, CEP
// and mobile phone in this dialog.
TQZ_ValidadorDoc* DocumentoSocio(QWidget* p_Pai, const char* p_Nome, TMode p_Modo, const QString& p_Legenda)
{
    auto* e = NomeiaSocio(new TQZ_ValidadorDoc(p_Pai), p_Nome);
    e->DefineDOC_Mode(p_Modo);
    e->QZ_Label()->setText(p_Legenda);
    return e;
}

// Both city searches of the dialog come from here and are marked optional, so
// ValidaTelaSocioafetivo has no check for them.
TPnlPesquisa* Cidade(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda)
{
    auto* p = NomeiaSocio(new TPnlPesquisa(p_Pai), p_Nome);
    ConfiguraConsultaF7(*p, TiposConsulta::CIDADES);
    p->DefineCaption(p_Legenda);
    p->DefineObrigatorio(Nao);
    return p;
}

// The civil-status codes of the table, in its order.
const QStringList& EstadosCivis()
{
    // Built on the first call and shared afterwards. The text before the bar is the code, and the
    // codes skip 8: "9 | Ignorado" sits at index 8, so a list position must not be used as a code.
    static const QStringList lista = {
        QStringLiteral("0 | Nada Consta"),  QStringLiteral("1 | Solteiro(a)"),
        QStringLiteral("2 | Casado(a)"),    QStringLiteral("3 | Viúvo(a)"),
        QStringLiteral("4 | Separado(a) Judicialmente"), QStringLiteral("5 | Desquitado(a)"),
        QStringLiteral("6 | Divorciado(a)"), QStringLiteral("7 | União Estável"),
        QStringLiteral("9 | Ignorado")};
    return lista;
}

}  // namespace

// The fields are children of the group box and the rest are children of the dialog, so Qt deletes
// them all with it. No data is loaded here: the form is blank until Controler_Para_Tela runs.
TFrmNascSocioafetivo::TFrmNascSocioafetivo(QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("FrmNascSocioafetivo"));
    setWindowTitle(QStringLiteral("Paternidade Socioafetiva"));
    setModal(true);

    LblTitulo = NomeiaSocio(new QLabel(this), "LblTitulo");
    QFont fonteTitulo = LblTitulo->font();
    fonteTitulo.setPointSize(12);
    fonteTitulo.setBold(true);
    LblTitulo->setFont(fonteTitulo);

    GrpBxDados = NomeiaSocio(new QGroupBox(QStringLiteral("DADOS DO PAI SOCIOAFETIVO"), this), "GrpBxDados");
    QWidget* g = GrpBxDados;
    QZ_TextEdit_Nome = TextoSocio(g, "QZ_TextEdit_Nome", QStringLiteral(" Nome"), 60, ecUpperCase);
    QZ_ComboSelecao_EstadoCivil = NomeiaSocio(new TQZ_ComboSelecao(g), "QZ_ComboSelecao_EstadoCivil");
    QZ_ComboSelecao_EstadoCivil->DefineValues(EstadosCivis());
    QZ_ComboSelecao_EstadoCivil->QZ_Label()->setText(QStringLiteral(" Estado Civil"));
    QZ_TextEdit_Profissao = TextoSocio(g, "QZ_TextEdit_Profissao", QStringLiteral(" Profissão"), 40, ecLowerCase);
    PnlValidadorRG = NomeiaSocio(new TPnlValidadorRG(g), "PnlValidadorRG");
    PnlValidadorRG->DefineTamanhoMaxRG(14);
    PnlValidadorRG->setMinimumHeight(26);
    QZ_ValidadorDoc_CPF = DocumentoSocio(g, "QZ_ValidadorDoc_CPF", moCPF, QStringLiteral(" CPF"));
    QZ_ValidadorDoc_CNH = DocumentoSocio(g, "QZ_ValidadorDoc_CNH", moCNH, QStringLiteral(" CNH"));
    QZ_DateEdit_CNH_Expedicao = DataSocio(g, "QZ_DateEdit_CNH_Expedicao", QStringLiteral(" Expedição CNH"));
    QZ_DateEdit_CNH_Validade = DataSocio(g, "QZ_DateEdit_CNH_Validade", QStringLiteral(" Validade CNH"));
    QZ_MaskEdit_DDD = NomeiaSocio(new TQZ_MaskEdit(g), "QZ_MaskEdit_DDD");
    QZ_MaskEdit_DDD->DefineEditMask(QStringLiteral("99;0; "));
    QZ_MaskEdit_DDD->QZ_Label()->setText(QStringLiteral(" DDD"));
    QZ_ValidadorDoc_Telefone = DocumentoSocio(g, "QZ_ValidadorDoc_Telefone", moCelular, QStringLiteral(" Telefone"));
    QZ_TextEdit_Email = TextoSocio(g, "QZ_TextEdit_Email", QStringLiteral(" E-mail"), 60, ecLowerCase);
    QZ_DateEdit_DataNascimento = DataSocio(g, "QZ_DateEdit_DataNascimento", QStringLiteral(" Data Nascimento"));
    QZ_MaskEdit_Idade = NomeiaSocio(new TQZ_MaskEdit(g), "QZ_MaskEdit_Idade");
    // The pattern also accepts an empty text, so the age may be left out. The validator is a child
    // of the field and is deleted with it.
    QZ_MaskEdit_Idade->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), QZ_MaskEdit_Idade));
    QZ_MaskEdit_Idade->setMaxLength(3);
    QZ_MaskEdit_Idade->QZ_Label()->setText(QStringLiteral(" Idade"));
    QZ_TextEdit_Endereco = TextoSocio(g, "QZ_TextEdit_Endereco", QStringLiteral(" Endereço"), 40, ecNormal);
    QZ_TextEdit_Numero = TextoSocio(g, "QZ_TextEdit_Numero", QStringLiteral(" Número"), 6, ecUpperCase);
    QZ_TextEdit_Bairro = TextoSocio(g, "QZ_TextEdit_Bairro", QStringLiteral(" Bairro"), 30, ecNormal);
    QZ_ValidadorDoc_CEP = DocumentoSocio(g, "QZ_ValidadorDoc_CEP", moCEP, QStringLiteral(" CEP"));
    PnlPesquisaCidade = Cidade(g, "PnlPesquisaCidade", QStringLiteral(" Cidade"));
    PnlPesquisaNaturalidade = Cidade(g, "PnlPesquisaNaturalidade", QStringLiteral(" Naturalidade"));
    QZ_TextEdit_Pai = TextoSocio(g, "QZ_TextEdit_Pai", QStringLiteral(" Pai"), 60, ecUpperCase);
    QZ_TextEdit_Mae = TextoSocio(g, "QZ_TextEdit_Mae", QStringLiteral(" Mãe"), 60, ecUpperCase);

    // Four columns of equal stretch. The spans of each row add up to 4, for example 3 + 1 for
    // address and number, so a new field needs either a free row or a smaller neighbour.
    auto* grade = new QGridLayout(GrpBxDados);
    grade->addWidget(QZ_TextEdit_Nome, 0, 0, 1, 4);
    grade->addWidget(QZ_ComboSelecao_EstadoCivil, 1, 0, 1, 2);
    grade->addWidget(QZ_TextEdit_Profissao, 1, 2, 1, 2);
    grade->addWidget(PnlValidadorRG, 2, 0, 1, 4);
    grade->addWidget(QZ_ValidadorDoc_CPF, 3, 0);
    grade->addWidget(QZ_ValidadorDoc_CNH, 3, 1);
    grade->addWidget(QZ_DateEdit_CNH_Expedicao, 3, 2);
    grade->addWidget(QZ_DateEdit_CNH_Validade, 3, 3);
    grade->addWidget(QZ_DateEdit_DataNascimento, 4, 0);
    grade->addWidget(QZ_MaskEdit_Idade, 4, 1);
    grade->addWidget(QZ_MaskEdit_DDD, 4, 2);
    grade->addWidget(QZ_ValidadorDoc_Telefone, 4, 3);
    grade->addWidget(QZ_TextEdit_Email, 5, 0, 1, 4);
    grade->addWidget(QZ_TextEdit_Endereco, 6, 0, 1, 3);
    grade->addWidget(QZ_TextEdit_Numero, 6, 3);
    grade->addWidget(QZ_TextEdit_Bairro, 7, 0, 1, 3);
    grade->addWidget(QZ_ValidadorDoc_CEP, 7, 3);
    grade->addWidget(PnlPesquisaCidade, 8, 0, 1, 4);
    grade->addWidget(PnlPesquisaNaturalidade, 9, 0, 1, 4);
    grade->addWidget(QZ_TextEdit_Pai, 10, 0, 1, 4);
    grade->addWidget(QZ_TextEdit_Mae, 11, 0, 1, 4);
    for (int c = 0; c < 4; ++c)
        grade->setColumnStretch(c, 1);

    BtnConfirmar = NomeiaSocio(new QPushButton(QStringLiteral("Confirmar"), this), "BtnConfirmar");
    BtnCancelar = NomeiaSocio(new QPushButton(QStringLiteral("Cancelar"), this), "BtnCancelar");
    // Inside a dialog, push buttons are auto-default, and Enter typed in a field would press one.
    // With this turned off on both, Enter cannot confirm or cancel by accident while the form is
    // being filled in.
    BtnConfirmar->setDefault(false);
    BtnConfirmar->setAutoDefault(false);
    BtnCancelar->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtnConfirmar);
    botoes->addWidget(BtnCancelar);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(LblTitulo);
    coluna->addWidget(GrpBxDados);
    coluna->addLayout(botoes);

    connect(BtnConfirmar, &QPushButton::clicked, this, [this] { BtnConfirmarClick(); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
}

// The title is copied again at each showing, so a window title changed after Controler_Para_Tela
// still reaches the heading.
void TFrmNascSocioafetivo::showEvent(QShowEvent* e)
{
    LblTitulo->setText(windowTitle());
    QDialog::showEvent(e);
}

// With no object set, only the heading is refreshed and the fields keep what they had. Otherwise
// every field is overwritten, including with empty values, so one dialog can be reused for another
// person without leftovers.
void TFrmNascSocioafetivo::Controler_Para_Tela()
{
    LblTitulo->setText(windowTitle());
    if (!gvo_SocioAfetivo)
        return;
    const TNasc_SocioAfetivoCTR& o = *gvo_SocioAfetivo;
    QZ_TextEdit_Nome->setText(o.NOME);
    QZ_ComboSelecao_EstadoCivil->SetTexto(Apara(o.ESTADOCIVIL), 0);
    QZ_TextEdit_Profissao->setText(o.PROFISSAO);
    // The issuer goes in by its abbreviation and state. RG_ORGAOEMISSOR is not used for loading;
    // BtnConfirmarClick takes it again from the panel.
    PnlValidadorRG->SetDados(Apara(o.RG_NUMERO), Apara(o.RG_SIGLAORGAO), Apara(o.RG_UF), false);
    QZ_ValidadorDoc_CPF->DefineTexto(Apara(o.CPF));
    QZ_ValidadorDoc_CNH->DefineTexto(Apara(o.CNH));
    QZ_DateEdit_CNH_Expedicao->DefineData(o.CNH_EXPEDICAO);
    QZ_DateEdit_CNH_Validade->DefineData(o.CNH_VALIDADE);
    DefineTextoSemLiterais(*QZ_MaskEdit_DDD, Apara(o.DDD));
    QZ_ValidadorDoc_Telefone->DefineTexto(Apara(o.TELEFONE));
    QZ_TextEdit_Email->setText(o.EMAIL);
    QZ_DateEdit_DataNascimento->DefineData(o.DATANASCIMENTO);
    // Zero means "no age" and is shown as an empty field. The way back agrees: 0 shows "", which
    // toInt reads as 0, while 35 shows "35" and returns as 35.
    QZ_MaskEdit_Idade->setText(o.IDADE > 0 ? QString::number(o.IDADE) : QString());
    QZ_TextEdit_Endereco->setText(o.ENDERECO);
    QZ_TextEdit_Numero->setText(o.NUMEROPREDIO);
    QZ_TextEdit_Bairro->setText(o.BAIRRO);
    QZ_ValidadorDoc_CEP->DefineTexto(Apara(o.CEP));
    MostraPainelMemoria(tmtCidade, *PnlPesquisaCidade, o.CODCIDADE);
    MostraPainelMemoria(tmtCidade, *PnlPesquisaNaturalidade, o.CODNATURALIDADE);
    QZ_TextEdit_Pai->setText(o.PAI);
    QZ_TextEdit_Mae->setText(o.MAE);
}

// Not a pure test: it clears the CNH dates when there is no CNH and rewrites the phone and CEP
// fields. Those changes stay on the screen even when a later check fails. The name must be filled
// in, while an empty CPF, CNH or CEP skips its check.
bool TFrmNascSocioafetivo::ValidaTelaSocioafetivo()
{
    // Trimmed first, so a name made of spaces counts as missing.
    if (Apara(QZ_TextEdit_Nome->text()).isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Informe o Nome"), MSG_AVISO);
        QZ_TextEdit_Nome->setFocus();
        return false;
    }
    if (!PnlValidadorRG->DocumentoValido(true)) {
        ExibeMensagem(0, QStringLiteral("RG/Cart. Prof. inválido ou imcompleto."), MSG_AVISO);
        PnlValidadorRG->SetFoco();
        return false;
    }
    // Emptiness is judged after the mask is removed, so a field holding nothing but mask
    // characters is treated as not filled in.
    if (const QString cpf = RetiraMascara(QZ_ValidadorDoc_CPF->Texto()).trimmed();
        !cpf.isEmpty() && !ValidaCPF(cpf, true)) {
        QZ_ValidadorDoc_CPF->setFocus();
        return false;
    }
    // Issue and expiry dates mean nothing without a number, so they are emptied here, before
    // BtnConfirmarClick reads them into the object.
    if (const QString cnh = Apara(QZ_ValidadorDoc_CNH->Texto()); cnh.isEmpty()) {
        QZ_DateEdit_CNH_Expedicao->DefineData(TDateTime());
        QZ_DateEdit_CNH_Validade->DefineData(TDateTime());
    } else if (!ValidaCNH(cnh, true)) {
        QZ_ValidadorDoc_CNH->setFocus();
        return false;
    }
    // The text is handed over in a variable and written back before the result is looked at, so
    // the field shows it as the check left it, accepted or not. Unlike CPF and CEP, an empty phone
    // is also passed to the check.
    QString telefone = QZ_ValidadorDoc_Telefone->Texto();
    const bool telefoneOk = ValidaCelular(telefone, true);
    QZ_ValidadorDoc_Telefone->DefineTexto(telefone);
    if (!telefoneOk) {
        QZ_ValidadorDoc_Telefone->setFocus();
        return false;
    }
    // Same write-back as the phone, but an empty CEP is left alone and accepted.
    if (QString cep = RetiraMascara(QZ_ValidadorDoc_CEP->Texto()).trimmed(); !cep.isEmpty()) {
        const bool cepOk = ValidaCEP(cep, true);
        QZ_ValidadorDoc_CEP->DefineTexto(cep);
        if (!cepOk) {
            QZ_ValidadorDoc_CEP->setFocus();
            return false;
        }
    }
    return true;
}

// A failed check returns with the dialog still open and the object untouched. All the copying
// happens after the last check, so the object never receives half a screen.
void TFrmNascSocioafetivo::BtnConfirmarClick()
{
    if (!ValidaTelaSocioafetivo())
        return;
    if (gvo_SocioAfetivo) {
        TNasc_SocioAfetivoCTR& o = *gvo_SocioAfetivo;
        o.NOME = QZ_TextEdit_Nome->text();
        o.ESTADOCIVIL = QZ_ComboSelecao_EstadoCivil->GetSigla();
        o.PROFISSAO = QZ_TextEdit_Profissao->text();
        // The issuer is stored twice, as code and as abbreviation, both taken from the same panel
        // so that they describe the same choice.
        o.RG_NUMERO = PnlValidadorRG->GetNumero_Doc();
        o.RG_ORGAOEMISSOR = PnlValidadorRG->GetCodigo_Orgao();
        o.RG_SIGLAORGAO = PnlValidadorRG->GetSigla_Orgao();
        o.RG_UF = PnlValidadorRG->GetUF();
        o.CPF = Apara(QZ_ValidadorDoc_CPF->Texto());
        o.CNH = Apara(QZ_ValidadorDoc_CNH->Texto());
        o.CNH_EXPEDICAO = QZ_DateEdit_CNH_Expedicao->Data();
        o.CNH_VALIDADE = QZ_DateEdit_CNH_Validade->Data();
        o.DDD = Apara(TextoSemLiterais(*QZ_MaskEdit_DDD));
        o.TELEFONE = Apara(QZ_ValidadorDoc_Telefone->Texto());
        o.EMAIL = QZ_TextEdit_Email->text();
        o.DATANASCIMENTO = QZ_DateEdit_DataNascimento->Data();
        // An empty field gives 0. The three-digit limit keeps the value at 999 or less, well
        // within an int.
        o.IDADE = Apara(QZ_MaskEdit_Idade->text()).toInt();
        o.ENDERECO = QZ_TextEdit_Endereco->text();
        o.NUMEROPREDIO = QZ_TextEdit_Numero->text();
        o.BAIRRO = QZ_TextEdit_Bairro->text();
        o.CEP = Apara(QZ_ValidadorDoc_CEP->Texto());
        o.CODCIDADE = CodigoPainel(*PnlPesquisaCidade);
        o.CODNATURALIDADE = CodigoPainel(*PnlPesquisaNaturalidade);
        o.PAI = QZ_TextEdit_Pai->text();
        o.MAE = QZ_TextEdit_Mae->text();
    }
    // Reached without an object too: the dialog then closes as accepted and nothing is stored.
    accept();
}

// Nothing has to be undone, because typing changes the controls and not the object. Escape ends in
// reject() as well, through QDialog.
void TFrmNascSocioafetivo::BtnCancelarClick() { reject(); }
