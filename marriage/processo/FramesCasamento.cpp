/*
 * Builds the two frames of the marriage process form and holds the routine that copies an address
 * between two sets of fields. The small helpers at the top create a control with its caption,
 * length, mask or list, and both constructors then work alike: they create the controls as
 * children of the frame, so Qt frees them with it, and place them on a grid. No signal is
 * connected and no value is loaded here; the owner of a frame does both through the public
 * pointers.
 */
#include "marriage/processo/FramesCasamento.h"

#include "acts/memoria/PainelMemoria.h"
#include "core/base/Texto.h"
#include "core/system/Mensagem.h"
#include "marriage/processo/ControlesCasamento.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorRG.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Caps the typed length only. The value range follows from it: 3 digits stop at 999, 7 digits at
// 9999999, which still fits the int fields that carry page and term.
TQZ_ValidadorNum* Numero(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda, int p_Digitos)
{
    auto* n = ComLegenda<TQZ_ValidadorNum>(p_Pai, p_Nome, p_Legenda);
    n->setMaxLength(p_Digitos);
    return n;
}

// The mode is set before the mask, so a mask passed here has the last word on the format. An empty
// p_Mascara skips the call and leaves the control as the mode set it up.
TQZ_ValidadorDoc* Documento(QWidget* p_Pai, const char* p_Nome, TMode p_Modo, const QString& p_Mascara,
                            const QString& p_Legenda)
{
    auto* d = ComLegenda<TQZ_ValidadorDoc>(p_Pai, p_Nome, p_Legenda);
    d->DefineDOC_Mode(p_Modo);
    if (!p_Mascara.isEmpty())
        d->DefineEditMask(p_Mascara);
    return d;
}

// Each entry of p_Valores has the form "code | text", as in "A+ | A+". Keep the bar when adding
// one.
TQZ_ComboSelecao* Combo(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda, const QStringList& p_Valores)
{
    auto* c = ComLegenda<TQZ_ComboSelecao>(p_Pai, p_Nome, p_Legenda);
    c->DefineValues(p_Valores);
    return c;
}

// Does not go through ComLegenda, since this panel takes its caption by DefineCaption and not
// through a QZ_Label. It also marks the panel as not obligatory, so every look-up created in these
// frames starts optional.
TPnlPesquisa* Pesquisa(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda)
{
    auto* p = CriaComponente<TPnlPesquisa>(p_Pai, p_Nome);
    p->DefineCaption(p_Legenda);
    p->DefineObrigatorio(Nao);
    return p;
}

}  // namespace

// p_DaParte changes nothing but the caption of the group: "pelo Noivo" gives "Certidão apresentada
// pelo Noivo". Object names are the same for both parties, so a search by name must start from the
// right frame and not from the whole form.
TFrameDocumentosNoivos::TFrameDocumentosNoivos(const QString& p_DaParte, QWidget* p_Pai)
    : QWidget(p_Pai)
{
    GrpBxCertidao = new QGroupBox(QStringLiteral("Certidão apresentada ") + p_DaParte, this);
    GrpBxCertidao->setObjectName(QStringLiteral("GrpBxCertidao"));
    // The certificate's fields are children of the group box and not of the frame, so disabling or
    // hiding the group takes all of them along. They also need a grid of their own for that
    // reason.
    QWidget* g = GrpBxCertidao;
    PnlPesquisaCartorioCertidao = Pesquisa(g, "PnlPesquisaCartorioCertidao", QStringLiteral(" Cartório  "));
    QZ_MaskEdit_LivroCertidao = ComLegenda<TQZ_MaskEdit>(g, "QZ_MaskEdit_LivroCertidao", QStringLiteral(" Livro"));
    // The doubled backslash reaches the control as a single one, which makes the hyphen a literal.
    // The mask asks for one upper-case letter and up to four digits, and its ";0" part keeps
    // literals out of the value: "a123" shows as A-123 and reads as A123, the letter-then-number
    // form of Letra_E_LivroReg.
    QZ_MaskEdit_LivroCertidao->DefineEditMask(QStringLiteral(">L\\-9999;0; "));
    QZ_ValidadorNum_FolhaCert = Numero(g, "QZ_ValidadorNum_FolhaCert", QStringLiteral(" Folha"), 3);
    QZ_ValidadorNum_TermoCert = Numero(g, "QZ_ValidadorNum_TermoCert", QStringLiteral(" Termo"), 7);
    QZ_DateEdit_DataCasaCert = ComLegenda<TQZ_DateEdit>(g, "QZ_DateEdit_DataCasaCert", QStringLiteral("Data do Casamento"));
    // Passing g installs the grid on the group box at once. The office panel spans the four
    // columns, and the four short fields share the row below it.
    auto* gc = new QGridLayout(g);
    gc->addWidget(PnlPesquisaCartorioCertidao, 0, 0, 1, 4);
    gc->addWidget(QZ_MaskEdit_LivroCertidao, 1, 0);
    gc->addWidget(QZ_ValidadorNum_FolhaCert, 1, 1);
    gc->addWidget(QZ_ValidadorNum_TermoCert, 1, 2);
    gc->addWidget(QZ_DateEdit_DataCasaCert, 1, 3);

    PnlValidadorRg = CriaComponente<TPnlValidadorRG>(this, "PnlValidadorRg");
    PnlValidadorRg->setToolTip(QStringLiteral(" RG/Cart.Prof."));
    // The panel draws its caption 24 pixels high below a 1-pixel margin.
    PnlValidadorRg->setFixedHeight(26);
    QZ_DateEdit_RG_Exp = ComLegenda<TQZ_DateEdit>(this, "QZ_DateEdit_RG_Exp", QStringLiteral(" Expedição"));
    // The mask holds 3 + 3 + 3 + 2 = 11 digits, with the dots and the hyphen as literals that are
    // not part of the value.
    QZ_ValidadorDoc_CPF = Documento(this, "QZ_ValidadorDoc_CPF", moCPF, QStringLiteral("999\\.999\\.999\\-99;0; "),
                                    QStringLiteral(" CPF"));
    // No mask is given, so the mode alone governs the entry. The PIS field below is created the
    // same way.
    QZ_ValidadorDoc_TitEleitor =
        Documento(this, "QZ_ValidadorDoc_TitEleitor", moTitEleitor, QString(), QStringLiteral(" Título Eleitor"));
    // Zone and section are text fields, as in TDadosPessoaParte, so leading zeros such as "012"
    // are kept.
    QZ_TextEdit_TitEleit_Zona_ = TQZ_TextEdit::Cria(this, "QZ_TextEdit_TitEleit_Zona_", QStringLiteral(" Zona"), 3, true);
    QZ_TextEdit_TitEleit_Secao_ =
        TQZ_TextEdit::Cria(this, "QZ_TextEdit_TitEleit_Secao_", QStringLiteral(" Seção"), 4, true);
    PnlPesquisaCidTitEleit = Pesquisa(this, "PnlPesquisaCidTitEleit", QStringLiteral(" Cidade"));
    QZ_TextEdit_Passaporte = TQZ_TextEdit::Cria(this, "QZ_TextEdit_Passaporte", QStringLiteral(" Passaporte"), 12, true);
    QZ_DateEdit_Passaporte_Exp =
        ComLegenda<TQZ_DateEdit>(this, "QZ_DateEdit_Passaporte_Exp", QStringLiteral(" Expedição"));
    QZ_DateEdit_Passaporte_Val = ComLegenda<TQZ_DateEdit>(this, "QZ_DateEdit_Passaporte_Val", QStringLiteral(" Validade"));
    QZ_ValidadorDoc_PISPASEP = Documento(this, "QZ_ValidadorDoc_PISPASEP", moPIS, QString(), QStringLiteral(" PIS/NIS"));
    QZ_DateEdit_PIS_Exp = ComLegenda<TQZ_DateEdit>(this, "QZ_DateEdit_PIS_Exp", QStringLiteral(" Expedição"));
    QZ_TextEdit_CartaoSaude = TQZ_TextEdit::Cria(this, "QZ_TextEdit_CartaoSaude", QStringLiteral(" Cartão SUS"), 15, true);
    // Code and text are equal in every entry but the first, where "NI" stands for a group that was
    // not informed. It gives the user an explicit choice for the unknown case.
    QZ_ComboSelecao_GrupoSang =
        Combo(this, "QZ_ComboSelecao_GrupoSang", QStringLiteral(" Grupo Sanguíneo"),
              {QStringLiteral("NI | Não Informado"), QStringLiteral("A+ | A+"), QStringLiteral("A- | A-"),
               QStringLiteral("B+ | B+"), QStringLiteral("B- | B-"), QStringLiteral("O+ | O+"), QStringLiteral("O- | O-"),
               QStringLiteral("AB+ | AB+"), QStringLiteral("AB- | AB-")});
    QZ_TextEdit_Email = TQZ_TextEdit::Cria(this, "QZ_TextEdit_Email", QStringLiteral(" E-mail"), 50, false);
    // Set after creation, so it decides the letter case of the address whatever Cria set up.
    QZ_TextEdit_Email->DefineCharCase(ecLowerCase);
    QZ_ValidadorDoc_CNH_ = Documento(this, "QZ_ValidadorDoc_CNH_", moCNH, QStringLiteral("99999999999;0; "),
                                     QStringLiteral(" CNH"));
    QZ_ComboSelecao_CNH_UF = Combo(this, "QZ_ComboSelecao_CNH_UF", QStringLiteral(" UF"), ValoresUF());
    QZ_DateEdit_CNH_Exp = ComLegenda<TQZ_DateEdit>(this, "QZ_DateEdit_CNH_Exp", QStringLiteral(" Expedição"));
    QZ_DateEdit_CNH_Val = ComLegenda<TQZ_DateEdit>(this, "QZ_DateEdit_CNH_Val", QStringLiteral(" Validade"));

    // The grid has four columns, and each document takes one row with its dates beside it. Wide
    // controls span columns: the RG panel takes three and leaves the fourth to its issue date.
    auto* l = new QGridLayout(this);
    l->addWidget(GrpBxCertidao, 0, 0, 1, 4);
    l->addWidget(PnlValidadorRg, 1, 0, 1, 3);
    l->addWidget(QZ_DateEdit_RG_Exp, 1, 3);
    l->addWidget(QZ_ValidadorDoc_CPF, 2, 0);
    l->addWidget(QZ_ValidadorDoc_TitEleitor, 2, 1);
    l->addWidget(QZ_TextEdit_TitEleit_Zona_, 2, 2);
    l->addWidget(QZ_TextEdit_TitEleit_Secao_, 2, 3);
    l->addWidget(PnlPesquisaCidTitEleit, 3, 0, 1, 4);
    l->addWidget(QZ_TextEdit_Passaporte, 4, 0);
    l->addWidget(QZ_DateEdit_Passaporte_Exp, 4, 1);
    l->addWidget(QZ_DateEdit_Passaporte_Val, 4, 2);
    l->addWidget(QZ_ValidadorDoc_PISPASEP, 5, 0);
    l->addWidget(QZ_DateEdit_PIS_Exp, 5, 1);
    l->addWidget(QZ_TextEdit_CartaoSaude, 5, 2);
    l->addWidget(QZ_ComboSelecao_GrupoSang, 5, 3);
    l->addWidget(QZ_TextEdit_Email, 6, 0, 1, 2);
    l->addWidget(QZ_ValidadorDoc_CNH_, 7, 0);
    l->addWidget(QZ_ComboSelecao_CNH_UF, 7, 1);
    l->addWidget(QZ_DateEdit_CNH_Exp, 7, 2);
    l->addWidget(QZ_DateEdit_CNH_Val, 7, 3);
    // Row 8 holds nothing. As the only row with a stretch it takes the spare height, so rows 0 to
    // 7 stay together at the top; a control added in row 8 needs the stretch moved down.
    l->setRowStretch(8, 1);
}

// p_Mae picks between feminine and masculine wording in the check box and in the civil status
// list, and changes nothing else. p_Legenda is the caption of the name field only.
TFrameDadosPaisCasamento::TFrameDadosPaisCasamento(const QString& p_Legenda, bool p_Mae, QWidget* p_Pai)
    : QWidget(p_Pai)
{
    QZ_TextEdit_Nome = TQZ_TextEdit::Cria(this, "QZ_TextEdit_Nome", p_Legenda, 60, true);
    QZ_CheckBox_Falecido = CriaComponente<TQZ_CheckBox>(this, "QZ_CheckBox_Falecido");
    QZ_CheckBox_Falecido->setText(p_Mae ? QStringLiteral("Mãe falecida") : QStringLiteral("Pai falecido"));
    QZ_DateEdit_Falecimento = ComLegenda<TQZ_DateEdit>(this, "QZ_DateEdit_Falecimento", QStringLiteral(" Falecimento"));
    QZ_DateEdit_DataNascimento = ComLegenda<TQZ_DateEdit>(this, "QZ_DateEdit_DataNascimento", QStringLiteral(" Nascimento"));
    // Both lists carry the same nine codes in the same order (N, S, C, V, J, Q, D, U, I), and only
    // the texts differ. A code therefore means the same for father and mother; add or remove one
    // in both lists.
    const QStringList estados =
        p_Mae ? QStringList{QStringLiteral("N | Nada Consta"), QStringLiteral("S | Solteira"), QStringLiteral("C | Casada"),
                            QStringLiteral("V | Viúva"), QStringLiteral("J | Separada Judicialmente"),
                            QStringLiteral("Q | Desquitada"), QStringLiteral("D | Divorciada"),
                            QStringLiteral("U | União Estável"), QStringLiteral("I | Ignorado")}
              : QStringList{QStringLiteral("N | Nada Consta"), QStringLiteral("S | Solteiro"), QStringLiteral("C | Casado"),
                            QStringLiteral("V | Viúvo"), QStringLiteral("J | Separado Judicialmente"),
                            QStringLiteral("Q | Desquitado"), QStringLiteral("D | Divorciado"),
                            QStringLiteral("U | União Estável"), QStringLiteral("I | Ignorado")};
    QZ_ComboSelecao_EstadoCivil = Combo(this, "QZ_ComboSelecao_EstadoCivil", QStringLiteral(" Estado Civil"), estados);
    QZ_TextEdit_Profissao = TQZ_TextEdit::Cria(this, "QZ_TextEdit_Profissao", QStringLiteral(" Profissão"), 30, false);
    QZ_TextEdit_Profissao->DefineCharCase(ecLowerCase);
    // Created before the address although it sits on the last row. Qt's default tab order follows
    // creation and not the grid, so moving this line can change the path of the Tab key.
    QZ_TextEdit_Identidade =
        TQZ_TextEdit::Cria(this, "QZ_TextEdit_Identidade", QStringLiteral(" Identidade/Outros Dados"), 20, true);
    QZ_TextEdit_Endereco = TQZ_TextEdit::Cria(this, "QZ_TextEdit_Endereco", QStringLiteral(" Endereço"), 40, false);
    QZ_TextEdit_NumPredio = TQZ_TextEdit::Cria(this, "QZ_TextEdit_NumPredio", QStringLiteral(" Nº"), 6, false);
    QZ_TextEdit_Bairro = TQZ_TextEdit::Cria(this, "QZ_TextEdit_Bairro", QStringLiteral(" Bairro"), 30, false);
    PnlPesquisaCidadeRes = Pesquisa(this, "PnlPesquisaCidadeRes", QStringLiteral(" Cidade Res."));
    PnlPesquisaCidadeNasc = Pesquisa(this, "PnlPesquisaCidadeNasc", QStringLiteral(" Naturalidade"));
    PnlPesquisaNacionalidade = Pesquisa(this, "PnlPesquisaNacionalidade", QStringLiteral(" Nacionalidade"));
    // Only the look of the button is set. Its click has to be connected by the owner of the frame,
    // which knows the address to copy from.
    BtnCopiarEnderecoPais = CriaComponente<QToolButton>(this, "BtnCopiarEnderecoPais");
    BtnCopiarEnderecoPais->setText(QStringLiteral("..."));
    BtnCopiarEnderecoPais->setToolTip(QStringLiteral("Copiar endereço"));

    auto* l = new QGridLayout(this);
    l->addWidget(QZ_TextEdit_Nome, 0, 0, 1, 3);
    l->addWidget(QZ_CheckBox_Falecido, 1, 0);
    l->addWidget(QZ_DateEdit_Falecimento, 1, 1);
    l->addWidget(QZ_DateEdit_DataNascimento, 1, 2);
    l->addWidget(QZ_ComboSelecao_EstadoCivil, 2, 0);
    l->addWidget(QZ_TextEdit_Profissao, 2, 1, 1, 2);
    l->addWidget(QZ_TextEdit_Endereco, 3, 0, 1, 2);
    l->addWidget(QZ_TextEdit_NumPredio, 3, 2);
    l->addWidget(QZ_TextEdit_Bairro, 4, 0);
    // The alignment holds the small button at the left edge of its cell, right under the house
    // number.
    l->addWidget(BtnCopiarEnderecoPais, 4, 2, Qt::AlignLeft);
    l->addWidget(PnlPesquisaCidadeRes, 5, 0, 1, 3);
    l->addWidget(PnlPesquisaCidadeNasc, 6, 0, 1, 3);
    l->addWidget(PnlPesquisaNacionalidade, 7, 0, 1, 3);
    l->addWidget(QZ_TextEdit_Identidade, 8, 0, 1, 2);
    // The empty row 9 takes the spare height and keeps the fields together at the top.
    l->setRowStretch(9, 1);
}

// Only the target's address decides whether p_Pergunta is asked. With that field blank, a number,
// district or city already there is replaced without a question. Empty source fields are copied
// too and clear their targets.
bool CopiaEnderecoCampos(QLineEdit* p_EnderecoOrigem, QLineEdit* p_NumeroOrigem, QLineEdit* p_BairroOrigem,
                         TPnlPesquisa* p_CidadeOrigem, QLineEdit* p_EnderecoDestino, QLineEdit* p_NumeroDestino,
                         QLineEdit* p_BairroDestino, TPnlPesquisa* p_CidadeDestino, const QString& p_Pergunta)
{
    // An address made only of spaces counts as empty. The test comes first, so no message appears
    // when there is nothing to protect, and any answer other than RESP_SIM leaves before the first
    // write, with the target untouched.
    if (!Apara(p_EnderecoDestino->text()).isEmpty() &&
        ExibeMensagem(0, p_Pergunta, MSG_PERGUNTA | MSG_SIM_NAO | MSG_BOTAO_PADRAO_1) != RESP_SIM)
        return false;
    p_EnderecoDestino->setText(p_EnderecoOrigem->text());
    p_NumeroDestino->setText(p_NumeroOrigem->text());
    p_BairroDestino->setText(p_BairroOrigem->text());
    // The city travels as its code: it is read from the source panel and looked up again to fill
    // the target, so code and shown name stay in step.
    MostraPainelMemoria(tmtCidade, *p_CidadeDestino, CodigoPainel(*p_CidadeOrigem));
    return true;
}
