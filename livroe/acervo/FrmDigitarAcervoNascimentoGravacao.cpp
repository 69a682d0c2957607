// The keying-in form of old births: clearing, the index checks, the save
// through the birth entry's section routines, the field rules and the
// navigation between pages.
#include "acts/memoria/PainelMemoria.h"
#include "birth/nascimento/CamposNascimento.h"
#include "core/base/Texto.h"
#include "core/data/CursorEspera.h"
#include "core/state/Cartorio.h"
#include "entries/comum/RegrasRegistroCivil.h"
#include "livroe/acervo/DigitacaoAcervo.h"
#include "livroe/acervo/FrmDigitarAcervoNascimento.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/controls/TeclasSaida.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorRG.h"

#include <QEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>

namespace {

// Turns a check box into the "S" or "N" flag that CopiaTela hands over for the adoption and
// indigenous marks.
QString Marcado(const QCheckBox& p_Caixa) { return p_Caixa.isChecked() ? QStringLiteral("S") : QStringLiteral("N"); }

// Reads the combo's selected code as a whole number. The default covers only text that does not
// parse: "2" gives 2 and "0" stays 0, while an empty code with p_Padrao 1 gives 1.
int SiglaInteira(TQZ_ComboSelecao& p_Combo, int p_Padrao)
{
    bool ok = false;
    const int v = p_Combo.GetSigla().toInt(&ok);
    return ok ? v : p_Padrao;
}

}  // namespace

// Empties the numbering, the sex, the dates, the birth time and the three names. The locality,
// twin and pregnancy type controls are declared with the index panel but are not touched here;
// LimpaSegundaVia resets them, so calling this method alone keeps what was chosen in them.
void TFrmDigitarAcervoNascimento::LimpaIndice()
{
    LimpaNumeracao();
    QZ_ComboSelecao_Sexo->SetTexto(QStringLiteral("M"), 1);
    QZ_DateEdit_DataRegistro->DefineData(TDateTime());
    QZ_DateEdit_DataNascimento->DefineData(TDateTime());
    QZ_MaskEdit_HoraNascimento->clear();
    for (TQZ_TextEdit* t : {QZ_TextEdit_Nome, QZ_TextEdit_NomePai, QZ_TextEdit_NomeMae})
        t->clear();
}

// Puts the second-copy pages back to their starting values, along with the index panel's locality,
// twin and pregnancy type. Some fields do not start empty: the locality and the city of birth
// return to the office's own, and several combos return to a fixed code.
void TFrmDigitarAcervoNascimento::LimpaSegundaVia()
{
    // Both tab controls return to their first page, so the next entry starts where the forward
    // step from the mother's name leads.
    PgCntrlSegundaVia->setCurrentWidget(TbShtNascimento);
    PgCntrlTestemunhas->setCurrentWidget(TbSht1Testemunha);
    QZ_ValidadorDoc_DNV->DefineTexto(QString());
    QZ_ValidadorDoc_CPF->DefineTexto(QString());
    for (TQZ_TextEdit* t :
         {QZ_TextEdit_Declarante, QZ_TextEdit_AvoPaterno, QZ_TextEdit_AvoPaterna, QZ_TextEdit_AvoMaterno,
          QZ_TextEdit_AvoMaterna, Testemunha1.Nome, Testemunha1.Documento, Testemunha1.Profissao,
          Testemunha1.OutrosDados, Testemunha1.Endereco, Testemunha2.Nome, Testemunha2.Documento,
          Testemunha2.Profissao, Testemunha2.OutrosDados, Testemunha2.Endereco, QZ_TextEdit_NumAutos,
          QZ_TextEdit_NomeJuiz, QZ_TextEdit_VaraLocalidade, QZ_TextEdit_Passaporte, QZ_TextEdit_CartaoSUS,
          QZ_TextEdit_TituloZona, QZ_TextEdit_TituloSecao, QZ_TextEdit_Email})
        t->clear();
    // The twin code "N" and the pregnancy type "1" belong together, and the type combo is locked
    // here directly to match. Changing one of these starting values means looking at the other two
    // lines as well.
    QZ_ComboSelecao_Gemeo->SetTexto(QStringLiteral("N"), 0);
    QZ_ComboSelecao_TipoGravidez->SetTexto(QStringLiteral("1"), 0);
    QZ_ComboSelecao_TipoGravidez->setEnabled(false);
    QZ_ComboSelecao_LocalNascimento->SetTexto(QStringLiteral("1"), 0);
    mmAnotacaoMandado->clear();
    QZ_DateEdit_DataMandado->DefineData(TDateTime());
    QZ_CheckBox_Adocao->setChecked(false);
    QZ_CheckBox_Indigena->setChecked(false);
    // Called by hand because setChecked(false) emits no change signal when the box is already
    // unchecked. The indigenous panel must be brought into line with the box in that case too.
    IndigenaChange();
    mmObservacao->clear();
    // The locality goes back to the office's code, not to blank, so an entry in which nobody
    // touches the field is keyed for the office's own locality.
    MostraPainelMemoria(tmtLocalidadeRegistro, *PnlPesquisaLocalidade, TCartorio::CodLocalidade);
    MostraPainelMemoria(tmtCidade, *PnlPesquisaCidadeNascimento, DigitacaoAcervo::CidadeDoCartorio());
    // Code 1 is also the value CopiaTela falls back to when the maternity panel yields no code, so
    // the two places need to change together.
    PnlPesquisaMaternidade->MostraDados(QStringLiteral("1"));
    PnlPesquisaNaturalidade->MostraDados(QString());
    PnlValidadorRG->SetDados(QString(), QString(), QString(), false);
    for (TQZ_DateEdit* d : {QZ_DateEdit_RGExpedicao, QZ_DateEdit_PISExpedicao, QZ_DateEdit_PassaporteExpedicao,
                            QZ_DateEdit_PassaporteValidade})
        d->DefineData(TDateTime());
    QZ_ValidadorDoc_PIS->DefineTexto(QString());
    QZ_ValidadorDoc_Titulo->DefineTexto(QString());
    PnlPesquisaCidadeTitulo->MostraDados(QString());
    QZ_ComboSelecao_GrupoSanguineo->SetTexto(QStringLiteral("NI"), 0);
}

// Clears the registry central data of both parents through one loop over the shared field struct.
// A field added to TCamposGenitor must be added to this loop as well, or its value carries over
// from one entry to the next.
void TFrmDigitarAcervoNascimento::LimpaDadosCRC()
{
    PgCntrlCRC->setCurrentWidget(TbShtDadosPai);
    for (TCamposGenitor* f : {&Pai, &Mae}) {
        f->EstadoCivil->SetTexto(QStringLiteral("0"), 0);
        f->CPF->DefineTexto(QString());
        f->RG->SetDados(QString(), QString(), QString(), false);
        for (TQZ_TextEdit* t : {f->Profissao, f->Endereco, f->Numero, f->Bairro})
            t->clear();
        f->DataNascimento->DefineData(TDateTime());
        f->CidadeResidencia->MostraDados(QString());
        f->Naturalidade->MostraDados(QString());
    }
    Pai.Idade->setText(QStringLiteral("0"));
    Mae.Idade->clear();
}

// The three parts overlap the visible panels: the index is only fully reset once LimpaSegundaVia
// has run too, because that method holds its locality, twin and pregnancy type.
void TFrmDigitarAcervoNascimento::LimpaTela()
{
    LimpaIndice();
    LimpaSegundaVia();
    LimpaDadosCRC();
}

// Only the four grandparent names count, each judged after Apara. An entry with witnesses or a
// court order but no grandparent gives false and is therefore saved as type "I".
bool TFrmDigitarAcervoNascimento::TemDadosSegundaVia() const
{
    for (const TQZ_TextEdit* t :
         {QZ_TextEdit_AvoPaterno, QZ_TextEdit_AvoPaterna, QZ_TextEdit_AvoMaterno, QZ_TextEdit_AvoMaterna})
        if (!Apara(t->text()).isEmpty())
            return true;
    return false;
}

// Shared first step of ValidaIndice and GravaEntrada. Missing numbering is the only thing that
// fails it.
bool TFrmDigitarAcervoNascimento::IndiceValido()
{
    TCursorEspera cursor;
    if (!NumeracaoInformada())
        return false;
    // An empty locality is told, and the save takes the office's.
    if (Apara(PnlPesquisaLocalidade->PesquisaComboEdit->text()).isEmpty()) {
        // The resolved code and the call's result are both dropped here, since this call serves
        // just to tell the user. The callers resolve the locality again with the second argument
        // false and do stop if that call fails.
        int localidade = 0;
        DigitacaoAcervo::LocalidadeRegistro(QString(), true, PnlPesquisaLocalidade->PesquisaComboEdit, localidade);
    }
    return true;
}

// Checks the index before the rest is typed. It returns nothing; when the numbering checks are
// passed, its outcome shows in where the focus lands. GravaEntrada repeats the duplicate check,
// because the numbers can still be edited afterwards.
void TFrmDigitarAcervoNascimento::ValidaIndice()
{
    if (!IndiceValido() ||
        !DigitacaoAcervo::LadoInformado(QZ_ComboSelecao_FrenteVerso->GetSigla(), QZ_ComboSelecao_FrenteVerso))
        return;
    // The locality code has to be resolved before the numbering checks, since both the validity
    // test and the duplicate search take it together with book, page and term.
    int localidade = 0;
    if (!DigitacaoAcervo::LocalidadeRegistro(PnlPesquisaLocalidade->PesquisaComboEdit->text(), false,
                                             PnlPesquisaLocalidade->PesquisaComboEdit, localidade))
        return;
    const auto [livro, folha, termo] = Numeracao();
    if (!TNascimentoCTR::NumeracaoLivroFolhaTermoValida(livro, folha, termo, localidade))
        return;
    // True means the entry must not go on with this number, so the focus returns to the book for
    // correction. False lets the typing continue at the sex field.
    if (TNascimentoCTR::RegistroDuplicado(livro, folha, termo, localidade, QZ_ComboSelecao_FrenteVerso->GetSigla(),
                                          QStringLiteral("Continuar assim mesmo?")))
        QZ_ValidadorNum_Livro->setFocus();
    else
        QZ_ComboSelecao_Sexo->setFocus();
}

// Runs the checks, fills the entry's fixed fields, copies the screen and writes. Any check or
// section routine that answers false ends it before GravaAcervo, so nothing is written from a
// half-filled entry.
bool TFrmDigitarAcervoNascimento::GravaEntrada()
{
    if (!IndiceValido() ||
        !DigitacaoAcervo::LadoInformado(QZ_ComboSelecao_FrenteVerso->GetSigla(), QZ_ComboSelecao_FrenteVerso) ||
        !DigitacaoAcervo::DataRegistroInformada(QZ_DateEdit_DataRegistro->Data(), QZ_DateEdit_DataRegistro))
        return false;
    // The output variable is only used after the call has succeeded. From here on this code, not
    // the panel's text, feeds the duplicate search, the matrícula and the entry.
    int localidade = 0;
    if (!DigitacaoAcervo::LocalidadeRegistro(PnlPesquisaLocalidade->PesquisaComboEdit->text(), false,
                                             PnlPesquisaLocalidade->PesquisaComboEdit, localidade))
        return false;
    const auto [livro, folha, termo] = Numeracao();
    // The question differs from the one in ValidaIndice but the meaning of the answer is the same:
    // true stops the save.
    if (TNascimentoCTR::RegistroDuplicado(livro, folha, termo, localidade, QZ_ComboSelecao_FrenteVerso->GetSigla(),
                                          QStringLiteral("Gravar assim mesmo?")))
        return false;

    // The entry object is a member that outlives a single save. These fields are therefore set
    // again each time, starting with the code at -1, so that nothing from an earlier save marks
    // this one. They must be set before CopiaTela, which reads several of them back from the
    // object as arguments.
    TNascimentoCTR& o = Nascimento();
    o.CODNASCIMENTO = -1;
    o.NUMERACAOMANUAL = false;
    o.DIGITACAO_ACERVO = true;
    o.TIPOINCLUSAO = QStringLiteral("M");
    o.SITUACAOREGISTRO = QStringLiteral("A");
    o.AUTORIZADO = QStringLiteral("N");
    o.DATADIGITADO = DigitacaoAcervo::DataDigitado();
    o.CODESCREVENTE = TCartorio::CodEscreventePadrao;
    o.AGUARDARASSINATURAPAI = QStringLiteral("N");
    // A single grandparent name is enough for "S". With all four empty the record is an index
    // line, "I", whatever else was filled in on the second-copy pages.
    o.TIPOREGISTRO = TemDadosSegundaVia() ? QStringLiteral("S") : QStringLiteral("I");

    // Composed from the registration date, locality, book, page and term, so it has to come after
    // the checks that guarantee the date was informed and the locality resolved.
    const QString matricula = RegrasRegistroCivil::MontaMatriculaRegistro(
        TNascimentoCTR::Especie(), QZ_DateEdit_DataRegistro->Data(), localidade, livro, folha, termo);
    if (!CopiaTela(localidade, matricula))
        return false;
    // The write's own result becomes the result of the save, so a failure there reaches the caller
    // as false.
    return DigitacaoAcervo::GravaAcervo({&o});
}

// Passes the screen to the entry one section at a time. The caller supplies the locality code and
// the matrícula because both depend on its checks; the numbering is read from the screen again.
bool TFrmDigitarAcervoNascimento::CopiaTela(int p_CodLocalidade, const QString& p_Matricula)
{
    using N = TNascimentoCTR;
    TNascimentoCTR& o = Nascimento();
    // A panel without a usable code gives zero or less, which is replaced by 1. Codes above zero
    // pass unchanged: 0 becomes 1, 37 stays 37.
    int maternidade = CodigoPainel(*PnlPesquisaMaternidade);
    if (maternidade <= 0)
        maternidade = 1;
    // Same guard for the city of birth, with the office's city as the substitute. The other search
    // panels have no such fallback and hand over whatever CodigoPainel returns.
    int cidadeNascimento = CodigoPainel(*PnlPesquisaCidadeNascimento);
    if (cidadeNascimento <= 0)
        cidadeNascimento = DigitacaoAcervo::CidadeDoCartorio();
    const auto [livro, folha, termo] = Numeracao();
    // The sections are joined with &&, so they run in this order and the first false skips the
    // rest, leaving the entry partly filled. Arguments are positional and mostly strings: swapping
    // two of them still compiles and stores data in the wrong field. The empty QString() arguments
    // hold the place of values this form does not take from the screen. The paternal grandparents
    // travel with the father's section and the maternal ones with the mother's.
    return N::Dados_DoRegistro_Para_Classe(
               o, livro, folha, termo, QZ_ComboSelecao_FrenteVerso->GetSigla(), p_Matricula,
               QZ_ValidadorDoc_DNV->Texto(), QZ_DateEdit_DataRegistro->Data(), o.DATADIGITADO,
               QZ_TextEdit_Declarante->text(), QZ_ComboSelecao_Gemeo->GetSigla(), QString(), o.AUTORIZADO,
               SiglaInteira(*QZ_ComboSelecao_TipoGravidez, 1), QZ_ComboSelecao_LocalNascimento->GetSigla(),
               o.SITUACAOREGISTRO, QString(), o.TIPOINCLUSAO, o.TIPOREGISTRO, maternidade, o.CODESCREVENTE,
               o.AGUARDARASSINATURAPAI, QString(), p_CodLocalidade, mmObservacao->toPlainText(),
               QStringLiteral("I")) &&
           N::Dados_DoRegistrado_Para_Classe(o, QZ_TextEdit_Nome->text(), QZ_ComboSelecao_Sexo->GetSigla(),
                                             QZ_DateEdit_DataNascimento->Data(),
                                             QZ_MaskEdit_HoraNascimento->Texto(), cidadeNascimento,
                                             CodigoPainel(*PnlPesquisaNaturalidade), QZ_ValidadorDoc_CPF->Texto()) &&
           N::Dados_DoPai_Para_Classe(o, QZ_TextEdit_NomePai->text(), Pai.Profissao->text(),
                                      Pai.EstadoCivil->GetSigla(), QString(), Pai.Endereco->text(),
                                      Pai.Numero->text(), Pai.Bairro->text(), QString(), QString(), QString(),
                                      QZ_TextEdit_AvoPaterno->text(), QZ_TextEdit_AvoPaterna->text(),
                                      Pai.DataNascimento->Data(), Pai.Idade->GetValueAsInteger(),
                                      CodigoPainel(*Pai.CidadeResidencia), CodigoPainel(*Pai.Naturalidade),
                                      Pai.RG->GetNumero_Doc(), Pai.RG->GetCodigo_Orgao(), Pai.RG->GetSigla_Orgao(),
                                      Pai.RG->GetUF(), Pai.CPF->Texto()) &&
           N::Dados_DaMae_Para_Classe(o, QZ_TextEdit_NomeMae->text(), Mae.Profissao->text(),
                                      Mae.EstadoCivil->GetSigla(), QString(), Mae.Endereco->text(),
                                      Mae.Numero->text(), Mae.Bairro->text(), QString(), QString(), QString(),
                                      QZ_TextEdit_AvoMaterno->text(), QZ_TextEdit_AvoMaterna->text(),
                                      Mae.DataNascimento->Data(), Mae.Idade->GetValueAsInteger(),
                                      CodigoPainel(*Mae.CidadeResidencia), CodigoPainel(*Mae.Naturalidade),
                                      Mae.RG->GetNumero_Doc(), Mae.RG->GetCodigo_Orgao(), Mae.RG->GetSigla_Orgao(),
                                      Mae.RG->GetUF(), Mae.CPF->Texto()) &&
           N::Dados_DaTestemunha_Para_Classe(o, Testemunha1.Nome->text(), Testemunha1.Documento->text(),
                                             Testemunha1.Profissao->text(), Testemunha1.OutrosDados->text(),
                                             Testemunha1.Endereco->text(), Testemunha2.Nome->text(),
                                             Testemunha2.Documento->text(), Testemunha2.Profissao->text(),
                                             Testemunha2.OutrosDados->text(), Testemunha2.Endereco->text()) &&
           N::Dados_DoARogo_Para_Classe(o, QString()) &&
           N::Dados_DoMandado_Para_Classe(o, QZ_TextEdit_NomeJuiz->text(), QZ_TextEdit_NumAutos->text(),
                                          QZ_TextEdit_VaraLocalidade->text(), QZ_DateEdit_DataMandado->Data(),
                                          mmAnotacaoMandado->toPlainText(), Marcado(*QZ_CheckBox_Adocao)) &&
           N::Dados_DoIndigena_Para_Classe(o, Marcado(*QZ_CheckBox_Indigena), CodigoPainel(*PnlPesquisaEtnia),
                                           CodigoPainel(*PnlPesquisaEtniaPai), CodigoPainel(*PnlPesquisaEtniaMae),
                                           QZ_DateEdit_DataRANI->Data(), CodigoPainel(*PnlPesquisaPostoIndigena),
                                           QZ_TextEdit_RANILivro->text(), QZ_TextEdit_RANIFolha->text(),
                                           QZ_ValidadorNum_RANITermo->GetValueAsInteger()) &&
           N::Dados_AnotacoesCad_Pada_Classe(
               o, PnlValidadorRG->GetNumero_Doc(), PnlValidadorRG->GetCodigo_Orgao(),
               PnlValidadorRG->GetSigla_Orgao(), PnlValidadorRG->GetUF(), QZ_DateEdit_RGExpedicao->Data(),
               QZ_ValidadorDoc_PIS->Texto(), QZ_DateEdit_PISExpedicao->Data(), QZ_TextEdit_Passaporte->text(),
               QZ_DateEdit_PassaporteExpedicao->Data(), QZ_DateEdit_PassaporteValidade->Data(),
               QZ_TextEdit_CartaoSUS->text(), QZ_ValidadorDoc_Titulo->Texto(), QZ_TextEdit_TituloZona->text(),
               QZ_TextEdit_TituloSecao->text(), CodigoPainel(*PnlPesquisaCidadeTitulo),
               QZ_ComboSelecao_GrupoSanguineo->GetSigla(), QZ_TextEdit_Email->text(), QString(), TDateTime(),
               TDateTime());
}

void TFrmDigitarAcervoNascimento::GemeoChange()
{
    CamposNascimento::GemeoMudou(*QZ_ComboSelecao_Gemeo, *QZ_ComboSelecao_TipoGravidez);
}

void TFrmDigitarAcervoNascimento::TipoGravidezChange()
{
    CamposNascimento::TipoGravidezMudou(*QZ_ComboSelecao_Gemeo, *QZ_ComboSelecao_TipoGravidez);
}

// The panel, its four searches, the three RANI book fields and the date are listed explicitly. A
// control added to the indigenous panel comes under the same rule only if it is added here.
// SaiuDoCampo relies on the panel's enabled state when going back from the observations.
void TFrmDigitarAcervoNascimento::IndigenaChange()
{
    CamposNascimento::IndigenaMudou(*QZ_CheckBox_Indigena, *PnlIndigena,
                                    {PnlPesquisaEtnia, PnlPesquisaEtniaPai, PnlPesquisaEtniaMae,
                                     PnlPesquisaPostoIndigena},
                                    {QZ_TextEdit_RANILivro, QZ_TextEdit_RANIFolha, QZ_ValidadorNum_RANITermo},
                                    *QZ_DateEdit_DataRANI);
}

// Entering the book field switches the form to inclusion, and page navigation works only in that
// mode. The base class still receives the event afterwards and decides the return value, so its
// own handling is kept.
bool TFrmDigitarAcervoNascimento::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    if (p_Evento->type() == QEvent::FocusIn && p_Objeto == QZ_ValidadorNum_Livro)
        go_Operacao = opInclusao;
    else if (p_Evento->type() == QEvent::FocusOut && go_Operacao == opInclusao)
        SaiuDoCampo(p_Objeto);
    return TFrmDigitarAcervo::eventFilter(p_Objeto, p_Evento);
}

// Carries the focus across tab pages, and past steps where the target depends on the screen. The
// chain below only chooses a target; the move is made once, at the end.
void TFrmDigitarAcervoNascimento::SaiuDoCampo(QObject* p_Campo)
{
    // Shift+Tab is tested first and Enter/Tab only if that fails, so the two directions can never
    // both be true. Leaving by mouse makes both false and ends the method.
    const bool tras = SaiuComShiftTab(true);
    const bool frente = !tras && SaiuComEnterTab(true);
    if (m_Movendo || (!frente && !tras))
        return;
    // An age that fails its own exit check cancels the move in both directions.
    if (p_Campo == Pai.Idade && !Pai.Idade->ValidaSaidaDoComponente())
        return;
    // A null destination means that no rule applies. A null tab control with a destination means
    // the target needs no page change.
    QTabWidget* abas = nullptr;
    QWidget* pagina = nullptr;
    QWidget* destino = nullptr;
    // Records the move without making it, which lets each branch be a single expression.
    auto vai = [&](QTabWidget* p_Abas, QWidget* p_Pagina, QWidget* p_Destino) {
        abas = p_Abas;
        pagina = p_Pagina;
        destino = p_Destino;
    };
    QWidget* posto = PnlPesquisaPostoIndigena->PesquisaComboEdit;
    if (p_Campo == QZ_TextEdit_NomeMae)
        frente ? vai(PgCntrlSegundaVia, TbShtNascimento, QZ_ComboSelecao_LocalNascimento)
               : vai(nullptr, nullptr, QZ_TextEdit_NomePai);
    else if (p_Campo == QZ_ComboSelecao_LocalNascimento)
        vai(nullptr, nullptr, frente ? PnlPesquisaMaternidade->PesquisaComboEdit : QZ_TextEdit_NomeMae);
    else if (p_Campo == QZ_TextEdit_Declarante)
        frente ? vai(PgCntrlSegundaVia, TbShtAvos, QZ_TextEdit_AvoPaterno) : vai(nullptr, nullptr, QZ_ValidadorDoc_DNV);
    else if (p_Campo == QZ_TextEdit_AvoPaterno && tras)
        vai(PgCntrlSegundaVia, TbShtNascimento, QZ_TextEdit_Declarante);
    else if (p_Campo == QZ_TextEdit_AvoMaterna) {
        // The witnesses sit in a tab control inside another one, while vai holds only one page
        // change. The outer page is switched here and the inner one is left to the common step at
        // the end.
        if (frente) {
            PgCntrlSegundaVia->setCurrentWidget(TbShtTestemunhas);
            vai(PgCntrlTestemunhas, TbSht1Testemunha, Testemunha1.Nome);
        } else {
            vai(nullptr, nullptr, QZ_TextEdit_AvoMaterno);
        }
    } else if (p_Campo == Testemunha1.Endereco)
        frente ? vai(PgCntrlTestemunhas, TbSht2Testemunha, Testemunha2.Nome)
               : vai(nullptr, nullptr, Testemunha1.OutrosDados);
    else if (p_Campo == Testemunha2.Endereco)
        frente ? vai(PgCntrlSegundaVia, TbShtMandado, QZ_DateEdit_DataMandado)
               : vai(nullptr, nullptr, Testemunha2.OutrosDados);
    else if (p_Campo == QZ_DateEdit_DataMandado && tras) {
        // The same nesting on the way back: outer page first, then the second witness, whose
        // address is the last field before the court order.
        PgCntrlSegundaVia->setCurrentWidget(TbShtTestemunhas);
        vai(PgCntrlTestemunhas, TbSht2Testemunha, Testemunha2.Endereco);
    } else if (p_Campo == mmAnotacaoMandado)
        frente ? vai(PgCntrlSegundaVia, TbShtIndigena, QZ_CheckBox_Indigena)
               : vai(nullptr, nullptr, QZ_TextEdit_VaraLocalidade);
    else if (p_Campo == QZ_CheckBox_Indigena) {
        // Going forward, an unchecked box skips the indigenous fields and lands on the
        // observations, while a checked one enters them at the ethnicity.
        if (tras)
            vai(PgCntrlSegundaVia, TbShtMandado, mmAnotacaoMandado);
        else if (QZ_CheckBox_Indigena->isChecked())
            vai(nullptr, nullptr, PnlPesquisaEtnia->PesquisaComboEdit);
        else
            vai(PgCntrlSegundaVia, TbShtObservacoes, mmObservacao);
    } else if (p_Campo == posto)
        frente ? vai(PgCntrlSegundaVia, TbShtObservacoes, mmObservacao) : vai(nullptr, nullptr, QZ_DateEdit_DataRANI);
    else if (p_Campo == mmObservacao) {
        // Going back mirrors the jump made at the check box: with the indigenous panel enabled the
        // target is its last field, the post, otherwise the box itself.
        if (frente)
            vai(PgCntrlSegundaVia, TbShtAnotacoesCadastro, PnlValidadorRG->TextEditRG());
        else
            vai(PgCntrlSegundaVia, TbShtIndigena, PnlIndigena->isEnabled() ? posto : QZ_CheckBox_Indigena);
    } else if (p_Campo == QZ_TextEdit_Email)
        frente ? vai(PgCntrlCRC, TbShtDadosPai, Pai.EstadoCivil)
               : vai(nullptr, nullptr, QZ_ComboSelecao_GrupoSanguineo);
    else if (p_Campo == Pai.Idade)
        frente ? vai(PgCntrlCRC, TbShtDadosMae, Mae.EstadoCivil) : vai(nullptr, nullptr, Pai.DataNascimento);
    else if (p_Campo == Pai.EstadoCivil && tras)
        vai(PgCntrlSegundaVia, TbShtObservacoes, mmObservacao);
    else if (p_Campo == Mae.EstadoCivil && tras)
        vai(PgCntrlCRC, TbShtDadosPai, Pai.Idade);
    // Fields without a rule, or with a rule for the other direction only, such as Enter on the
    // first grandparent, end here and keep the form's ordinary focus order.
    if (!destino)
        return;
    // The move itself takes focus from fields whose exit would read the same key.
    m_Movendo = true;
    // The page comes up before the scroll and the focus, because a widget on a hidden tab page
    // cannot take the keyboard focus.
    if (abas)
        abas->setCurrentWidget(pagina);
    ScrlBxFundoTela->ensureWidgetVisible(destino);
    destino->setFocus();
    m_Movendo = false;
}
