// The marriage archive-typing form's clearing, checks, save, field rules
// and page route.
#include "acts/memoria/PainelMemoria.h"
#include "core/base/Texto.h"
#include "core/state/Cartorio.h"
#include "entries/comum/RegrasRegistroCivil.h"
#include "livroe/acervo/FrmDigitarAcervoCasamento.h"
#include "livroe/acervo/DigitacaoAcervo.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/partes/NoivaCTR.h"
#include "marriage/partes/NoivoCTR.h"
#include "marriage/processo/FramesCasamento.h"
#include "registers/textos/TextoPadraoBotao.h"
#include "shell/controls/ListaProfissoes.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/controls/TeclasSaida.h"
#include "shell/controls/TextoMascara.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorRG.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Yes/no flag in the one-letter form the S/N fields of the data structs take: "S" when ticked, "N"
// when not, so an untouched box is stored as an explicit "N".
QString SimNao(bool p_Marcado) { return p_Marcado ? QStringLiteral("S") : QStringLiteral("N"); }

int Codigo(const TPnlPesquisa& p_Painel) { return CodigoPainel(p_Painel); }

// Reads a column by its name and gives it as text. Parte_Para_Objeto uses it for values that the
// party object holds and no control on this form shows.
QString Texto(const TModel& p_Objeto, const char* p_Coluna) { return p_Objeto.Valor(QString::fromLatin1(p_Coluna)).toString(); }

}  // namespace

// Creates the three objects that every later save fills again; they live as long as the form.
// Casamento(), NoivoCTR() and NoivaCTR() dereference their pointers unchecked, so this must run
// before a save. The controls must already be built too, since the profession fields are read here
// and LimpaTela writes to nearly all of them.
void TFrmDigitarAcervoCasamento::FormCreate()
{
    gvo_Casamento = std::make_unique<TCasamentoCTR>();
    gvo_Noivo = std::make_unique<TNoivoCTR>();
    gvo_Noiva = std::make_unique<TNoivaCTR>();
    Casamento().NUMERACAOMANUAL = false;
    Casamento().DIGITACAO_ACERVO = true;
    Casamento().TipoCadastro = TTipoCadastro::tcCasamento;
    OfereceProfissoes({Noivo.Profissao, Noiva.Profissao, PaiNoivo.Dados->QZ_TextEdit_Profissao,
                       MaeNoivo.Dados->QZ_TextEdit_Profissao, PaiNoiva.Dados->QZ_TextEdit_Profissao,
                       MaeNoiva.Dados->QZ_TextEdit_Profissao});
    LimpaTela();
}

// The index and the second copy are cleared by separate routines, and both must run for a fresh
// entry. TemDadosSegundaVia looks at what is left in the second copy, so a parent's name surviving
// from the last entry would change the record type of the next one.
void TFrmDigitarAcervoCasamento::LimpaTela()
{
    LimpaIndice();
    LimpaSegundaVia();
}

// ---- Clearing ----

void TFrmDigitarAcervoCasamento::LimpaIndice()
{
    // SaidaCampo routes the keyboard only while the operation is opInclusao, so clearing the index
    // also keeps the page route active.
    go_Operacao = opInclusao;
    LimpaNumeracao();
    QZ_CheckBox_Gratuito->setChecked(false);
    QZ_DateEdit_DataRegistro->DefineData(TDateTime());
    QZ_DateEdit_DataCasamento->DefineData(TDateTime());
    QZ_HoraEdit_HoraCasamento->clear();
    QZ_TextEdit_NomeNoivo->clear();
    QZ_TextEdit_NomeNoiva->clear();
    QZ_ComboSelecao_TipoCasamento->SetTexto(QStringLiteral("C"), 0);
    QZ_ComboSelecao_RegimeBens->SetTexto(QStringLiteral("CP"), 0);
}

// Works in two passes: a sweep over every page that empties controls by type, then the defaults.
// The order matters, because the sweep also reaches the controls that get a default, and running
// it last would wipe them. A control added to a page is swept without further code if it is of one
// of the types listed here.
void TFrmDigitarAcervoCasamento::LimpaSegundaVia()
{
    // Brings the outer tabs and the nested ones back to their first stops on the route, so the
    // next entry does not open on the page where the last one ended.
    PgCntrlSegundaVia->setCurrentWidget(Noivo.Pagina);
    Noivo.Abas->setCurrentWidget(Noivo.TbShtCertidoes);
    Noiva.Abas->setCurrentWidget(Noiva.TbShtCertidoes);
    PgCntrlProcesso->setCurrentWidget(TbShtUniaoEstavel);
    // findChildren searches the whole tree below each page, so fields on the nested tabs, such as
    // the certificate and the last spouse, are emptied by the same loop.
    for (int i = 0; i < PgCntrlSegundaVia->count(); ++i) {
        QWidget* pagina = PgCntrlSegundaVia->widget(i);
        for (QLineEdit* e : pagina->findChildren<QLineEdit*>())
            e->clear();
        // Numeric fields get "0" instead of staying blank. This comes after the line edits are
        // cleared, so that the zero is what remains in them.
        for (TQZ_ValidadorNum* n : pagina->findChildren<TQZ_ValidadorNum*>())
            n->setText(QStringLiteral("0"));
        for (QPlainTextEdit* m : pagina->findChildren<QPlainTextEdit*>())
            m->clear();
        for (TPnlPesquisa* p : pagina->findChildren<TPnlPesquisa*>())
            p->MostraDados(QString());
        for (TQZ_CheckBox* c : pagina->findChildren<TQZ_CheckBox*>())
            c->setChecked(false);
    }
    // The marital status "S" set here also steers the route: with it, SaidaCampo goes from the
    // certificate's office straight to the father and passes over the last spouse.
    for (TCamposParte* p : {&Noivo, &Noiva}) {
        p->PnlValidadorRG->SetDados(QString(), QString(), QString(), false);
        p->EstadoCivil->SetTexto(QStringLiteral("S"), 1);
    }
    for (TCamposGenitor* g : {&PaiNoivo, &MaeNoivo, &PaiNoiva, &MaeNoiva})
        g->Dados->QZ_ComboSelecao_EstadoCivil->SetTexto(QStringLiteral("I"), 8);
    QZ_ComboSelecao_DispensaEdital->SetTexto(QStringLiteral("N"), 0);
    MostraPainelMemoria(tmtCidade, *PnlPesquisaCidadeCasamento, DigitacaoAcervo::CidadeDoCartorio());
    QZ_ComboSelecao_DocumentosIncisos->SetTexto(QStringLiteral("1, 3 e 4"), 4);
    // setChecked emits no signal when the button is already checked, which is the case after an
    // entry left at "Não". HomoafetivoChange is therefore called directly, so that both sex fields
    // are set and locked again each time.
    RdBtnHomoafetivoNao->setChecked(true);
    HomoafetivoChange();
    MostraPainelMemoria(tmtLocalidadeRegistro, *PnlPesquisaLocalidadeRegistro, TCartorio::CodLocalidade);
}

// Decides between the two record types in Tela_Para_Objetos. Names are trimmed first, so one made
// of blanks does not count. The defaults put in by LimpaSegundaVia do not count either: a form
// with only the index typed gives false, and choosing just the bride's birthplace gives true.
bool TFrmDigitarAcervoCasamento::TemDadosSegundaVia() const
{
    for (const TCamposGenitor* g : {&PaiNoivo, &MaeNoivo, &PaiNoiva, &MaeNoiva})
        if (!Apara(g->Dados->QZ_TextEdit_Nome->text()).isEmpty())
            return true;
    return Codigo(*Noivo.Naturalidade) > 0 || Codigo(*Noiva.Naturalidade) > 0;
}

// Works from the text in the panel's combo edit and not from the panel's code. ValidaIndice uses
// this; GravaEntrada gets its locality from EntradaNumeravel instead.
int TFrmDigitarAcervoCasamento::LocalidadeDigitada() const
{
    return DigitacaoAcervo::LocalidadeDigitada(PnlPesquisaLocalidadeRegistro->PesquisaComboEdit->text());
}

// ---- Checks and save ----

void TFrmDigitarAcervoCasamento::ValidaIndice()
{
    if (!IndiceInformado())
        return;
    const auto [livro, folha, termo] = Numeracao();
    const QString tipo = QZ_ComboSelecao_TipoCasamento->GetSigla();
    const TDateTime registro = QZ_DateEdit_DataRegistro->Data();
    if (!TCasamentoCTR::NumeracaoLivroFolhaTermoValida(livro, folha, termo, LocalidadeDigitada(), tipo, registro))
        return;
    if (TCasamentoCTR::RegistroDuplicado(livro, folha, termo, LocalidadeDigitada(),
                                         QZ_ComboSelecao_FrenteVerso->GetSigla(), tipo,
                                         QStringLiteral("Continuar assim mesmo?"), registro))
        QZ_ValidadorNum_Livro->setFocus();
    else
        QZ_DateEdit_DataRegistro->setFocus();
}

// Runs in stages, each of which can end the save with false before anything is written: the
// numbering, the duplicate check, then the copy from screen to objects. Only after all three does
// GravaAcervo get the rows, and its result is the one returned. Keep new checks above that call.
bool TFrmDigitarAcervoCasamento::GravaEntrada()
{
    // The index must name a real page of a book before anything is asked, as
    // "Validar" does; the registry number needs its year and its locality.
    int localidade = 0;
    // localidade is filled by this call. The duplicate check, the registry number and the marriage
    // row all use that same value, so the number cannot name one locality and the row another.
    if (!EntradaNumeravel(PnlPesquisaLocalidadeRegistro->PesquisaComboEdit, localidade))
        return false;
    const auto [livro, folha, termo] = Numeracao();
    const QString tipo = QZ_ComboSelecao_TipoCasamento->GetSigla();
    const TDateTime registro = QZ_DateEdit_DataRegistro->Data();
    if (TCasamentoCTR::RegistroDuplicado(livro, folha, termo, localidade, QZ_ComboSelecao_FrenteVerso->GetSigla(), tipo,
                                         QStringLiteral("Gravar assim mesmo?"), registro))
        return false;
    // A wedding city left blank falls back to the office's own city, the same one LimpaSegundaVia
    // proposes. With a panel code of 0 the office's city is stored; with a positive code, the
    // chosen one.
    int cidade = Codigo(*PnlPesquisaCidadeCasamento);
    if (cidade <= 0)
        cidade = DigitacaoAcervo::CidadeDoCartorio();
    // The number names the book the entry goes in: its kind comes from the entry's letter.
    const QString matricula = RegrasRegistroCivil::MontaMatriculaRegistro(
        TCasamentoCTR::EspecieDoLivro(RetornaLetra_Livro(tipo, registro)), registro, localidade, livro, folha, termo);
    if (!Tela_Para_Objetos(matricula, localidade, cidade))
        return false;
    TCasamentoCTR& c = Casamento();
    // The parties' new keys go into the marriage row, written after them.
    return DigitacaoAcervo::GravaAcervo({&NoivoCTR(), &NoivaCTR(), &c}, [this, &c](size_t p_Posicao) {
        // The position follows the list passed above: 0 is the groom, 1 the bride, 2 the marriage.
        // The keys are copied only at 2, when both parties have theirs. Changing the order of the
        // list means changing this number, or the marriage row would carry keys that are not yet
        // assigned.
        if (p_Posicao == 2) {
            c.CODNOIVO = NoivoCTR().Chave();
            c.CODNOIVA = NoivaCTR().Chave();
        }
    });
}

// Gathers the screen into plain structs first and then hands them to the class's own setters,
// which may refuse. A refusal leaves the objects partly filled, but nothing has been written and
// the next attempt goes through all the sections again. The registry number, locality and city
// come in as parameters because GravaEntrada has already settled them.
bool TFrmDigitarAcervoCasamento::Tela_Para_Objetos(const QString& p_Matricula, int p_CodLocalidade, int p_CodCidade)
{
    TCasamentoCTR& c = Casamento();
    const TDateTime agora = DigitacaoAcervo::DataDigitado();
    // The same marriage object serves entry after entry, so the flags given in FormCreate are set
    // again for each save, together with the values that are fixed for typed archive entries.
    c.NUMERACAOMANUAL = false;
    c.DIGITACAO_ACERVO = true;
    c.TipoCadastro = TTipoCadastro::tcCasamento;
    c.PROCESSO = -1;
    c.COMUNITARIO = QStringLiteral("N");
    c.ID_MOVIMENTO = 0;

    TDadosRegistroCasamento r;
    r.Livro = QZ_ValidadorNum_Livro->GetValueAsInteger();
    r.Folha = QZ_ValidadorNum_Folha->GetValueAsInteger();
    r.Termo = QZ_ValidadorNum_Termo->GetValueAsInteger();
    r.FrenteVerso = QZ_ComboSelecao_FrenteVerso->GetSigla();
    r.Matricula = p_Matricula;
    r.DataRegistro = QZ_DateEdit_DataRegistro->Data();
    r.CodEscrevente = TCartorio::CodEscreventePadrao;
    r.CidadeCasamento = p_CodCidade;
    r.CodLocalidade = p_CodLocalidade;
    // "S" marks an entry with second-copy data and "I" one with the index alone. It only labels
    // the row: the other fields are copied either way. With the groom's CPF typed but no parent's
    // name and no birthplace, the type stays "I" and the CPF still goes to his object.
    r.TipoRegistro = TemDadosSegundaVia() ? QStringLiteral("S") : QStringLiteral("I");
    r.TipoCasamento = QZ_ComboSelecao_TipoCasamento->GetSigla();
    r.Operacao = QStringLiteral("I");
    r.SituacaoRegistro = QStringLiteral("A");
    // The cancellation reason has no control on this form, so the object's present value is passed
    // back to it. The process reason, the church and the start date of the union are treated the
    // same way further down.
    r.MotivoCancelado = c.MOTIVOCANCELADO;
    r.Homoafetivo = SimNao(RdBtnHomoafetivoSim->isChecked());
    r.Observacao = MemoObs->toPlainText();
    r.Hab_OutraServentia = QStringLiteral("N");
    r.Motivo_Sit_Processo = c.MOTIVO_SIT_PROCESSO;
    r.IDMovimento = 0;
    r.Casamento_Outra_Serventia = QStringLiteral("N");
    r.Edital_Outra_Serventia = QStringLiteral("N");
    r.Judicial = QStringLiteral("S");

    TDadosProcessoCasamento p;
    p.DataProcesso = QZ_DateEdit_DataProcesso->Data();
    p.DataPublicacao = QZ_DateEdit_DataPublicacao->Data();
    p.DataHabilitacao = QZ_DateEdit_DataHabilitacao->Data();
    p.DataDigitado = agora;
    p.DataCasamento = QZ_DateEdit_DataCasamento->Data();
    p.HoraCasamento = QZ_HoraEdit_HoraCasamento->Texto();
    p.Autorizado = QStringLiteral("N");
    p.DocumentosExig = QZ_ComboSelecao_DocumentosIncisos->GetSigla();
    p.Gratuito = SimNao(QZ_CheckBox_Gratuito->isChecked());
    p.AnotacoesRegime = QZ_TextEdit_AnotacaoRegime->text();
    p.Comunitario = QStringLiteral("N");

    TDadosCerimoniaCasamento cerimonia;
    cerimonia.RegimeBens = QZ_ComboSelecao_RegimeBens->GetSigla();
    cerimonia.Celebrante = QZ_TextEdit_Celebrante->text();
    cerimonia.Igreja = c.IGREJA;
    cerimonia.NomeLocalCasamento = QZ_TextEdit_LocalCasamento->text();
    cerimonia.DataAgendamento = agora.ParteData();
    cerimonia.TestemuhaCasamento = MmTestemunhaCasamento->toPlainText();

    TDadosUniaoEstavelCasamento ue;
    ue.CodJuiz = Codigo(*PnlPesquisaJuiz);
    ue.NumAutos = QZ_TextEdit_NumeroAutos->text();
    // The whole date is kept as the object has it, while day, month and year are taken separately
    // from the screen. Each part is its own number, so an old book that gives only the year can be
    // typed as 0, 0 and the year.
    ue.DataInicioUE = c.DATAINICIOUE;
    ue.DiaInicioUE = QZ_ValidadorNum_DiaInicioUE->GetValueAsInteger();
    ue.MesInicioUE = QZ_ValidadorNum_MesInicioUE->GetValueAsInteger();
    ue.AnoInicioUE = QZ_ValidadorNum_AnoInicioUE->GetValueAsInteger();
    ue.DataProlatadaUE = QZ_DateEdit_DataProlatada->Data();
    ue.DataJulgadoUE = QZ_DateEdit_DataJulgado->Data();
    ue.FolhaSentecaUE = QZ_ValidadorNum_FolhaSentenca->GetValueAsInteger();

    // The || stops at the first setter that returns false, so the clerk is told about one section
    // at a time and the later setters are not called.
    if (!TCasamentoCTR::Dados_DoRegistro_Para_Classe(c, r) || !TCasamentoCTR::Dados_DoProcesso_Para_Classe(c, p) ||
        !TCasamentoCTR::Dados_DoCasamento_Para_Classe(c, cerimonia))
        return false;
    // The proclamation keeps what the entry holds: its book, page and order, on the entry's side.
    TDadosEditalCasamento edital;
    // This struct is filled only after the three setters above have run, because it reads book,
    // page, order and side back from the marriage object. Building it earlier would pick up the
    // values from before this entry was copied in.
    edital.DispensaEdital = QZ_ComboSelecao_DispensaEdital->GetSigla();
    edital.LivroEdital = c.LIVROEDITAL;
    edital.FolhaEdital = c.FOLHAEDITAL;
    edital.OrdemEdital = c.ORDEMEDITAL;
    edital.FrenteVerso = c.FRENTEVERSO;
    c.JUDICIAL = QStringLiteral("S");
    c.HAB_OUTRA_SERVENTIA = c.CASA_OUTRA_SERVENTIA = c.EDITAL_OUTRA_SERVENTIA = QStringLiteral("N");
    if (!TCasamentoCTR::Dados_DoEdital_Para_Classe(c, edital) || !TCasamentoCTR::Dados_UniaoEstavel_Para_Classe(c, ue))
        return false;
    // The bride is copied only if the groom was accepted. The names come from the index fields,
    // since the parties' own pages have only the new name; that is why the name is a separate
    // parameter.
    return Parte_Para_Objeto(Noivo, PaiNoivo, MaeNoivo, NoivoCTR(), QZ_TextEdit_NomeNoivo->text()) &&
           Parte_Para_Objeto(Noiva, PaiNoiva, MaeNoiva, NoivaCTR(), QZ_TextEdit_NomeNoiva->text());
}

// Fills either party through the common base class, so groom and bride follow exactly the same
// rules. The caller must pass controls, parents and object of the same party: nothing here checks
// that they belong together.
bool TFrmDigitarAcervoCasamento::Parte_Para_Objeto(const TCamposParte& p_Campos, const TCamposGenitor& p_Pai,
                                                   const TCamposGenitor& p_Mae, TParteCasamentoCTR& p_Parte,
                                                   const QString& p_Nome)
{
    // The object still holds the key of the party saved before. Resetting it to -1 makes this a
    // new person; GravaEntrada then reads the new key through Chave() once the row has been
    // handled.
    p_Parte.DefineValor(p_Parte.Diferencas().Chave, -1);
    p_Parte.ACERVO = QStringLiteral("S");
    TDadosPessoaParte pessoa;
    pessoa.Nome = p_Nome;
    pessoa.NovoNome = p_Campos.NovoNome->text();
    pessoa.Profissao = p_Campos.Profissao->text();
    pessoa.EstadoCivil = p_Campos.EstadoCivil->GetSigla();
    pessoa.Endereco = p_Campos.Endereco->text();
    pessoa.Bairro = p_Campos.Bairro->text();
    pessoa.NumeroPredio = p_Campos.NumPredio->text();
    pessoa.Complemento = p_Campos.Complemento->text();
    pessoa.Sexo = p_Campos.Sexo->GetSigla();
    // No control on this form shows this column, so the object's own value is handed back in the
    // struct. FVLIVRONASC, CNRC_CI and CODCIDADE_6 are treated the same way in the certificate
    // below.
    pessoa.DocIdent = Texto(p_Parte, "DOCIDENT");
    pessoa.RG_Numero = p_Campos.PnlValidadorRG->GetNumero_Doc();
    pessoa.RG_OrgaoEmissor = p_Campos.PnlValidadorRG->GetCodigo_Orgao();
    pessoa.RG_SiglaOrgao = p_Campos.PnlValidadorRG->GetSigla_Orgao();
    pessoa.RG_UF = p_Campos.PnlValidadorRG->GetUF();
    pessoa.CPF = p_Campos.CPF->Texto();
    pessoa.Grupo_Sanguineo = QStringLiteral("NI");
    pessoa.CodCidadeRes = Codigo(*p_Campos.CidadeRes);
    pessoa.CodCidadeNasc = Codigo(*p_Campos.Naturalidade);
    pessoa.CodNacionalidade = Codigo(*p_Campos.Nacionalidade);
    pessoa.DataNascimento = p_Campos.DataNascimento->Data();
    pessoa.UltimoConjuge = p_Campos.UltimoConjuge->toPlainText();
    // Consent is typed on each parent's page but belongs to the party's data, so it is read here
    // and not in the parent struct built below.
    pessoa.ConsentimentoPai = SimNao(p_Pai.Consentimento->isChecked());
    pessoa.ConsentimentoMae = SimNao(p_Mae.Consentimento->isChecked());
    // One reader for father and mother, since both pages use the same frame. It returns a struct
    // by value, so the two calls at the end share nothing.
    const auto genitor = [](const TCamposGenitor& g) {
        const TFrameDadosPaisCasamento& d = *g.Dados;
        TDadosGenitorParte r;
        r.Nome = d.QZ_TextEdit_Nome->text();
        r.Doc = d.QZ_TextEdit_Identidade->text();
        r.Falecido = SimNao(d.QZ_CheckBox_Falecido->isChecked());
        r.Profissao = d.QZ_TextEdit_Profissao->text();
        r.EstadoCivil = d.QZ_ComboSelecao_EstadoCivil->GetSigla();
        r.Endereco = d.QZ_TextEdit_Endereco->text();
        r.NumPredio = d.QZ_TextEdit_NumPredio->text();
        r.Bairro = d.QZ_TextEdit_Bairro->text();
        r.CodCidadeRes = CodigoPainel(*d.PnlPesquisaCidadeRes);
        r.CodCidadeNasc = CodigoPainel(*d.PnlPesquisaCidadeNasc);
        r.DataNasc = d.QZ_DateEdit_DataNascimento->Data();
        r.DataObito = d.QZ_DateEdit_Falecimento->Data();
        r.CodNacionalidade = CodigoPainel(*d.PnlPesquisaNacionalidade);
        return r;
    };
    TDadosCertidaoParte certidao;
    // The field has an input mask, so its text goes through TextoSemLiterais and is trimmed before
    // it is stored as the book.
    certidao.Letra_E_LivroReg = Apara(TextoSemLiterais(*p_Campos.LivroCertidao));
    certidao.FolhaReg = p_Campos.FolhaCertidao->GetValueAsInteger();
    certidao.TermoReg = p_Campos.TermoCertidao->GetValueAsInteger();
    certidao.FVLivroReg = Texto(p_Parte, "FVLIVRONASC");
    certidao.DataCasamento_CRC = p_Campos.DataCasamentoCertidao->Data();
    certidao.CNRC_CI = Texto(p_Parte, "CNRC_CI");
    certidao.CodCidadeCartCert = p_Parte.Valor(QStringLiteral("CODCIDADE_6")).toInt();
    certidao.CodCartorioReg = Codigo(*p_Campos.CartorioCertidao);
    certidao.DataCadastro = certidao.DataCasamento_CRC;
    // Person, father, mother and certificate are applied in this order, and the first refusal
    // skips the rest and makes the whole save return false.
    return p_Parte.Dados_DaPessoa_Para_Classe(pessoa) && p_Parte.Dados_DoPai_Para_Classe(genitor(p_Pai)) &&
           p_Parte.Dados_DaMae_Para_Classe(genitor(p_Mae)) && p_Parte.Dados_OutrosDados_Para_Classe(certidao);
}

// ---- Field rules ----

void TFrmDigitarAcervoCasamento::HomoafetivoChange()
{
    const bool mesmoSexo = RdBtnHomoafetivoSim->isChecked();
    // While this is true SexoChange returns at once. Without it, setting the groom's field could
    // start a copy into the bride's field in the middle of this change.
    m_AcertandoSexo = true;
    Noivo.Sexo->SetTexto(QStringLiteral("M"), 1);
    Noiva.Sexo->SetTexto(mesmoSexo ? QStringLiteral("M") : QStringLiteral("F"), 0);
    m_AcertandoSexo = false;
    Noivo.Sexo->setEnabled(mesmoSexo);
    Noiva.Sexo->setEnabled(mesmoSexo);
}

// Keeps the two fields equal in a same-sex marriage by copying the one just changed into the
// other: choosing "F" for the bride makes the groom "F" too. The flag keeps the copy from being
// answered by a copy back. When the choice is "Não" nothing is copied, as the fields must then
// differ.
void TFrmDigitarAcervoCasamento::SexoChange(bool p_Noiva)
{
    if (m_AcertandoSexo || !RdBtnHomoafetivoSim->isChecked())
        return;
    m_AcertandoSexo = true;
    const TCamposParte& origem = p_Noiva ? Noiva : Noivo;
    TCamposParte& outra = p_Noiva ? Noivo : Noiva;
    outra.Sexo->SetTexto(origem.Sexo->GetSigla(), 1);
    m_AcertandoSexo = false;
}

// The address here is street, building number, district and city of residence; the parent frame's
// other data stay as they are. The question names the mother and father concerned, so each button
// supplies its own text.
void TFrmDigitarAcervoCasamento::CopiaEnderecoPai(const TCamposGenitor& p_Pai, const TCamposGenitor& p_Mae,
                                                  const QString& p_Pergunta)
{
    const TFrameDadosPaisCasamento& pai = *p_Pai.Dados;
    TFrameDadosPaisCasamento& mae = *p_Mae.Dados;
    CopiaEnderecoCampos(pai.QZ_TextEdit_Endereco, pai.QZ_TextEdit_NumPredio, pai.QZ_TextEdit_Bairro,
                        pai.PnlPesquisaCidadeRes, mae.QZ_TextEdit_Endereco, mae.QZ_TextEdit_NumPredio,
                        mae.QZ_TextEdit_Bairro, mae.PnlPesquisaCidadeRes, p_Pergunta);
}

void TFrmDigitarAcervoCasamento::CopiarEnderecoDoPai_Para_MaeNoivoClick()
{
    CopiaEnderecoPai(PaiNoivo, MaeNoivo,
                     QStringLiteral("O endereço da Mãe do Noivo já está preenchido.\r\nSubstituir pelo endereço do Pai "
                                    "do Noivo mesmo assim?"));
}

void TFrmDigitarAcervoCasamento::CopiarEnderecoDoPai_Para_MaeNoivaClick()
{
    CopiaEnderecoPai(PaiNoiva, MaeNoiva,
                     QStringLiteral("O endereço da Mãe da Noiva já está preenchido.\r\nSubstituir pelo endereço do Pai "
                                    "da Noiva mesmo assim?"));
}

void TFrmDigitarAcervoCasamento::BtnTextoPadraoAnotacaoRegimeClick()
{
    AcrescentaTextoPadrao(QStringLiteral("C"), QStringLiteral("SPDBTNANOTACAO"), QStringLiteral("Anotação Regime de Bens"),
                          *QZ_TextEdit_AnotacaoRegime);
}

void TFrmDigitarAcervoCasamento::BtnTextoPadraoTestemunhaCasamentoClick()
{
    AcrescentaTextoPadrao(QStringLiteral("C"), QStringLiteral("BTBTNTESTEMUNHACASAMENTO"),
                          QStringLiteral("Testemunha Processo"), *MmTestemunhaCasamento);
}

// ---- Page route ----

void TFrmDigitarAcervoCasamento::SaidaCampo(QWidget* c, bool p_EnterTab, bool p_ShiftTab)
{
    if (go_Operacao != opInclusao || (!p_EnterTab && !p_ShiftTab))
        return;
    // Shift+Tab also counts as a Tab: the way back wins.
    const bool avante = !p_ShiftTab;
    QTabWidget* const sv = PgCntrlSegundaVia;
    // Despite its name it serves mothers as well as fathers: it gives the identity field, where
    // the route lands when it walks back into a parent's page.
    const auto pai = [](TCamposGenitor& g) { return g.Dados->QZ_TextEdit_Identidade; };
    for (TCamposParte* p : {&Noivo, &Noiva}) {
        const bool noiva = p == &Noiva;
        TCamposGenitor& seuPai = noiva ? PaiNoiva : PaiNoivo;
        if (c == p->PnlValidadorRG->TextEditRG()) {
            if (avante)
                Vai(nullptr, nullptr, p->CPF);
            else if (!noiva)
                Vai(nullptr, nullptr, QZ_TextEdit_NomeNoiva);
            else
                Vai(sv, MaeNoivo.Pagina, pai(MaeNoivo));
            return;
        }
        // Going forward, the last spouse is visited only when the marital status is not "S". With
        // "S", the default after clearing, the route goes straight to the name of this party's
        // father.
        if (c == p->CartorioCertidao->PesquisaComboEdit) {
            if (avante && p->EstadoCivil->GetSigla() != QLatin1String("S"))
                Vai(p->Abas, p->TbShtUltimoConjuge, p->UltimoConjuge);
            else if (avante)
                Vai(sv, seuPai.Pagina, seuPai.Dados->QZ_TextEdit_Nome);
            else
                Vai(nullptr, nullptr, p->DataCasamentoCertidao);
            return;
        }
        if (c == p->LivroCertidao) {
            if (!avante)
                Vai(sv, Noivo.Pagina, Noivo.NovoNome);
            return;
        }
        if (c == p->UltimoConjuge) {
            if (avante)
                Vai(sv, seuPai.Pagina, seuPai.Dados->QZ_TextEdit_Nome);
            else
                Vai(p->Abas, p->TbShtCertidoes, p->CartorioCertidao->PesquisaComboEdit);
            return;
        }
    }
    // One parent's place in the route. The three "anterior" members say where Shift+Tab from the
    // name goes: the tab widget to switch, the page to show in it and the field to focus.
    struct TGenitorRota {
        TCamposGenitor* g;
        TCamposGenitor* mae;   // the party's mother after the father's consent, or none
        QTabWidget* abasAnterior;
        QWidget* paginaAnterior;
        QWidget* campoAnterior;
    };
    // The rows follow the typing order. Only fathers have a mother to go on to, so a null there
    // also tells the consent rule below that it is dealing with a mother.
    const TGenitorRota rotas[] = {
        {&PaiNoivo, &MaeNoivo, Noivo.Abas, Noivo.TbShtCertidoes, Noivo.LivroCertidao},
        {&MaeNoivo, nullptr, sv, PaiNoivo.Pagina, pai(PaiNoivo)},
        {&PaiNoiva, &MaeNoiva, sv, Noiva.Pagina, Noiva.NovoNome},
        {&MaeNoiva, nullptr, sv, PaiNoiva.Pagina, pai(PaiNoiva)},
    };
    for (const TGenitorRota& r : rotas) {
        if (c == r.g->Dados->QZ_TextEdit_Nome) {
            if (avante)
                Vai(nullptr, nullptr, r.g->Dados->QZ_DateEdit_DataNascimento);
            else if (r.g == &PaiNoivo) {
                // The groom's certificate lies on a tab inside a tab, and one Vai switches one tab
                // widget. The first call shows the groom's page with no field, the second opens
                // the certificate tab and focuses the book. The other rows need only one switch.
                Vai(sv, Noivo.Pagina, nullptr);
                Vai(r.abasAnterior, r.paginaAnterior, r.campoAnterior);
            } else
                Vai(r.abasAnterior, r.paginaAnterior, r.campoAnterior);
            return;
        }
        if (c == r.g->Consentimento) {
            // Forward from the consent box there are three ways: a father leads to the mother of
            // the same party, the groom's mother to the bride's RG, and the bride's mother, the
            // last of the four, to the process page.
            if (avante && r.mae)
                Vai(sv, r.mae->Pagina, r.mae->Dados->QZ_TextEdit_Nome);
            else if (avante && r.g == &MaeNoivo)
                Vai(sv, Noiva.Pagina, Noiva.PnlValidadorRG->TextEditRG());
            else if (avante)
                Vai(sv, TbShtProcesso, QZ_DateEdit_DataProcesso);
            else
                Vai(nullptr, nullptr,
                    r.g == &MaeNoivo ? static_cast<QWidget*>(MaeNoivo.Dados->PnlPesquisaCidadeNasc->PesquisaComboEdit)
                                     : static_cast<QWidget*>(pai(*r.g)));
            return;
        }
    }
    // Single stops that belong to neither loop. They join the index to the groom's page and the
    // process page to the observations, and the locality leads forward to the book number, closing
    // the circle.
    if (c == QZ_TextEdit_NomeNoiva)
        Vai(sv, Noivo.Pagina, avante ? static_cast<QWidget*>(Noivo.PnlValidadorRG->TextEditRG())
                                         : static_cast<QWidget*>(QZ_TextEdit_NomeNoivo));
    else if (c == Noivo.NovoNome)
        avante ? Vai(Noivo.Abas, Noivo.TbShtCertidoes, Noivo.LivroCertidao)
                   : Vai(nullptr, nullptr, Noivo.Nacionalidade->PesquisaComboEdit);
    else if (c == QZ_DateEdit_DataProcesso)
        avante ? Vai(nullptr, nullptr, QZ_DateEdit_DataPublicacao)
                   : Vai(sv, MaeNoiva.Pagina, pai(MaeNoiva));
    else if (c == RdBtnHomoafetivoSim || c == RdBtnHomoafetivoNao)
        avante ? Vai(sv, TbShtObservacoes, MemoObs)
                   : Vai(nullptr, nullptr, PnlPesquisaCidadeCasamento->PesquisaComboEdit);
    else if (c == PnlPesquisaLocalidadeRegistro->PesquisaComboEdit)
        avante ? Vai(nullptr, nullptr, QZ_ValidadorNum_Livro) : Vai(sv, TbShtObservacoes, MemoObs);
}

// Handles three things in turn: Tab in the observation memo, the proposed publication date and the
// route on leaving a field. Only the memo's Tab is consumed; all other events go on to the base
// class, which must still see them.
bool TFrmDigitarAcervoCasamento::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && o == MemoObs) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Qt normally reports Shift+Tab as Key_Backtab and not as Key_Tab with Shift, so both
        // forms are accepted, and the backward case is tested first.
        const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        // The observation memo takes Enter as a new line; Tab leaves it.
        if (tab && (k->modifiers() & Qt::ShiftModifier || k->key() == Qt::Key_Backtab)) {
            // Goes back to whichever of the two radio buttons is checked, so arriving there does
            // not land on the unselected choice.
            Vai(PgCntrlSegundaVia, TbShtProcesso, RdBtnHomoafetivoSim->isChecked() ? RdBtnHomoafetivoSim : RdBtnHomoafetivoNao);
            return true;
        }
        if (tab) {
            Vai(nullptr, nullptr, QZ_ValidadorNum_Livro);
            return true;
        }
    }
    // Proposes the day after the process date, so a process of 31 January gives 1 February. It
    // happens on entering the field and only when it is empty, so a typed date is kept; without a
    // process date nothing is proposed.
    if (e->type() == QEvent::FocusIn && o == QZ_DateEdit_DataPublicacao &&
        QZ_DateEdit_DataPublicacao->Data().Vazia() && !QZ_DateEdit_DataProcesso->Data().Vazia())
        QZ_DateEdit_DataPublicacao->DefineData(QZ_DateEdit_DataProcesso->Data() + 1.0);
    if (e->type() == QEvent::FocusOut) {
        const bool enterTab = SaiuComEnterTab(true), shiftTab = SaiuComShiftTab(true);
        // The filter receives plain QObjects, so the cast leaves out whatever is not a widget
        // before SaidaCampo compares it with the form's fields.
        if (auto* w = qobject_cast<QWidget*>(o))
            SaidaCampo(w, enterTab, shiftTab);
    }
    return TFrmDigitarAcervo::eventFilter(o, e);
}
