// The marriage form's helps on its data page: a recorded person copied into
// a party, addresses copied between the parties and their parents, the
// postal-code look-ups, the old offices of the presented certificates and
// the standard texts.
#include "marriage/processo/FrmProcessoCasamento.h"

#include "acts/memoria/DadosCartorioMemoria.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/system/Mensagem.h"
#include "marriage/processo/FramesCasamento.h"
#include "registers/textos/TextoPadraoBotao.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/TextoMascara.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/pessoas/CopiarPessoas.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorCEP.h"
#include "shell/validadores/ValidadorRG.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <optional>

// Connects the helps of the data page. MontaAcoesDocumentos calls it as its last step. The two
// party pages have the same controls, so one loop serves both and the handlers receive the page
// they act on.
void TFrmProcessoCasamento::MontaAcoesDados()
{
    using AcoesRegistroCivil::Guardada;
    auto clica = [this](QAbstractButton* p_Botao, std::function<void()> p_Faz) {
        AcoesRegistroCivil::Liga(this, p_Botao, std::move(p_Faz));
    };
    // The handlers capture p by value, so the groom's buttons keep pointing at the groom's page
    // after the loop moves on. They hold addresses of pages belonging to the form, which therefore
    // must not be replaced while the buttons live.
    for (TPaginaParte* p : {&PaginaNoivo, &PaginaNoiva}) {
        // OnClick is a plain callback and not a signal, so the error guard is put on by hand:
        // Guardada wraps the work and the trailing parentheses run it at once.
        p->Copiar->OnClick = [this, p] { Guardada([this, p] { CopiarPessoasClick(*p); })(); };
        // After the panel's own look-up, connected first.
        clica(p->Cep->ButtonCEP(), [this, p] { PnlValidadorCepButtonBuscaCEPClick(*p); });
        clica(p->Pai->BtnCopiarEnderecoPais, [this, p] { BtnCopiarEnderecoPaisClick(*p, false); });
        clica(p->Mae->BtnCopiarEnderecoPais, [this, p] { BtnCopiarEnderecoPaisClick(*p, true); });
    }
    clica(PaginaNoivo.BtnCartorioVersaoAnt, [this] { BtnCartorioVersaoAntClick(false); });
    clica(PaginaNoiva.BtnCartorioVersaoAnt, [this] { BtnCartorioVersaoAntClick(true); });
    clica(BtnCopiarEnderecoNoivo_Noiva, [this] { BtnCopiarEnderecoNoivo_NoivaClick(); });
    clica(BtnTextoPadraoAnotacaoRegime, [this] {
        AcrescentaTextoPadrao(QStringLiteral("C"), QStringLiteral("SPDBTNANOTACAO"),
                              QStringLiteral("Anotação Regime de Bens"), *QZ_TextEdit_AnotacaoRegime);
    });
    clica(BtnTextoPadraoTestemunhaProcesso, [this] {
        TextoPadraoClick(QStringLiteral("BTBTNTESTEMUNHAPROCESSO"), QStringLiteral("Testemunha Processo"),
                         *MemoTestProcesso);
    });
    clica(BtnTextoPadraoTestemunhaCasamento, [this] {
        TextoPadraoClick(QStringLiteral("BTBTNTESTEMUNHACASAMENTO"), QStringLiteral("Testemunha Processo"),
                         *MemoTestCasamento);
    });
    clica(BtnTextoPadronizado, [this] {
        TextoPadraoClick(QStringLiteral("BTBTNOBSPROCESSO"), QStringLiteral("observações"), *MemoObs);
    });
}

void TFrmProcessoCasamento::TextoPadraoClick(const QString& p_Botao, const QString& p_NomeCampo,
                                             QPlainTextEdit& p_Memo)
{
    AcrescentaTextoPadrao(QStringLiteral("C"), p_Botao, p_NomeCampo, p_Memo);
}

// Searches for a recorded person, starting from the name already typed, and fills the party's page
// with the one chosen. Without a result nothing on the page is touched.
void TFrmProcessoCasamento::CopiarPessoasClick(TPaginaParte& p)
{
    p.Copiar->NOME_A_PESQUISAR = Apara(p.Nome->text());
    p.Copiar->BtBtnCopiarPessoasClick();
    if (!p.Copiar->Result())
        return;
    const TCopiarPessoas& c = *p.Copiar;
    // From here the record wins over what was typed: a field that is empty in the record empties
    // the one on the page. Of the parents just the names are brought; the rest of their frames
    // stays as it was.
    p.Nome->setText(c.NOME());
    p.Profissao->setText(c.PROFISSAO());
    p.DataNasc->DefineData(c.DATANASC());
    p.Endereco->setText(c.ENDERECO());
    p.NumPredio->setText(c.NUMEROPREDIO());
    p.Compl->setText(c.COMPLEMENTO());
    p.Bairro->setText(c.BAIRRO());
    // The postal code box has an input mask, so its content goes through the helper that deals
    // with the mask's fixed characters instead of a plain setText.
    DefineTextoSemLiterais(*p.Cep->ValidadorMaskEdit(), Apara(c.CEP()));
    MostraPesquisa(*p.Cidade, c.CIDADERESID(), tmtCidade);
    MostraPesquisa(*p.Naturalidade, c.CIDADENASC(), tmtCidade);
    p.Pai->QZ_TextEdit_Nome->setText(c.NOMEPAI());
    p.Mae->QZ_TextEdit_Nome->setText(c.NOMEMAE());
    p.Documentos->QZ_ValidadorDoc_CPF->DefineTexto(c.CPF());
    p.Documentos->QZ_ValidadorDoc_CNH_->DefineTexto(c.CNH());
    // Identity document and civil status are the exceptions to the overwriting above: when the
    // record lacks them, what the page already shows is kept.
    if (!Apara(c.RG()).isEmpty())
        p.Documentos->PnlValidadorRg->SetDados(c.RG(), c.RG_SIGLAORGAO(), c.RG_UF(), false);
    if (!Apara(c.ESTADOCIVIL()).isEmpty())
        p.ECivil->SetTexto(Apara(c.ESTADOCIVIL()), 1);
}

// Brings the street, district and city of a postal code to the party's page. It relies on the
// panel having finished its own search, which is why its connection must stay behind the panel's.
void TFrmProcessoCasamento::PnlValidadorCepButtonBuscaCEPClick(TPaginaParte& p)
{
    if (!p.Cep->LocalizouCEP())
        return;
    p.Endereco->setText(p.Cep->CEP_Rua());
    p.Bairro->setText(p.Cep->CEP_Bairro());
    // Normally the shared client is used. When there is none, a client of its own is built inside
    // the optional, which keeps it alive until the method returns; cliente must not be kept beyond
    // that.
    std::optional<TDMClient> proprio;
    TDMClient* cliente = DMClient();
    if (!cliente)
        cliente = &proprio.emplace();
    const int cidade = cliente->RetornaCodigoCidade(p.Cep->CEP_Municipio(), p.Cep->CEP_UF());
    // A city that is not in the table leaves the city box unchanged, although street and district
    // have already been replaced.
    if (cidade > 0)
        MostraPesquisa(*p.Cidade, cidade, tmtCidade);
    // The look-up brings no building number, so the focus goes to the box the user still has to
    // fill.
    Vai(p.NumPredio);
}

// Copies the groom's address to the bride. The shared helper handles street, number, district and
// city, and receives the question to put when the bride already has an address.
void TFrmProcessoCasamento::BtnCopiarEnderecoNoivo_NoivaClick()
{
    const TPaginaParte& o = PaginaNoivo;
    TPaginaParte& a = PaginaNoiva;
    if (!CopiaEnderecoCampos(o.Endereco, o.NumPredio, o.Bairro, o.Cidade, a.Endereco, a.NumPredio, a.Bairro, a.Cidade,
                       QStringLiteral("O endereço da Noiva já está preenchido.\r\nSubstituir pelo endereço do Noivo "
                                      "mesmo assim?")))
        return;
    // Complement and postal code lie outside the helper and follow only after it has copied.
    // Otherwise a declined copy would still change them, or an accepted one would leave the old
    // flat number beside the new street.
    a.Compl->setText(o.Compl->text());
    DefineTextoSemLiterais(*a.Cep->ValidadorMaskEdit(), Apara(o.Cep->Texto()));
    Vai(a.Naturalidade->PesquisaComboEdit);
}

// Addresses travel down a chain: party to father, then father to mother. To give the mother the
// party's address, the father's copy has to be made first. Complement and postal code take no part
// in it.
void TFrmProcessoCasamento::BtnCopiarEnderecoPaisClick(TPaginaParte& p, bool p_Mae)
{
    // The page is recognised by its address in memory, so p must be the form's own page and never
    // a copy; a copy of the bride's page would get the groom's wording.
    const bool noiva = &p == &PaginaNoiva;
    TFrameDadosPaisCasamento& destino = p_Mae ? *p.Mae : *p.Pai;
    QString pergunta;
    bool copiou = false;
    if (p_Mae) {
        // The mother takes the father's address.
        const TFrameDadosPaisCasamento& pai = *p.Pai;
        pergunta = noiva ? QStringLiteral("O endereço da Mãe da Noiva já está preenchido.\r\nSubstituir pelo endereço do "
                                          "Pai da Noiva mesmo assim?")
                         : QStringLiteral("O endereço da Mãe do Noivo já está preenchido.\r\nSubstituir pelo endereço do "
                                          "Pai do Noivo mesmo assim?");
        copiou = CopiaEnderecoCampos(pai.QZ_TextEdit_Endereco, pai.QZ_TextEdit_NumPredio, pai.QZ_TextEdit_Bairro,
                               pai.PnlPesquisaCidadeRes, destino.QZ_TextEdit_Endereco, destino.QZ_TextEdit_NumPredio,
                               destino.QZ_TextEdit_Bairro, destino.PnlPesquisaCidadeRes, pergunta);
    } else {
        // The father takes the party's own address.
        pergunta = noiva ? QStringLiteral("O endereço do Pai da Noiva já está preenchido.\r\nSubstituir pelo endereço da "
                                          "Noiva mesmo assim?")
                         : QStringLiteral("O endereço do Pai do Noivo já está preenchido.\r\nSubstituir pelo endereço do "
                                          "Noivo mesmo assim?");
        copiou = CopiaEnderecoCampos(p.Endereco, p.NumPredio, p.Bairro, p.Cidade, destino.QZ_TextEdit_Endereco,
                               destino.QZ_TextEdit_NumPredio, destino.QZ_TextEdit_Bairro, destino.PnlPesquisaCidadeRes,
                               pergunta);
    }
    // The focus moves on to the parent's nationality just when something was copied; otherwise it
    // stays where the user left it.
    if (copiou)
        Vai(destino.PnlPesquisaNacionalidade->PesquisaComboEdit);
}
