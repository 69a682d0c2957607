// The copy between the marriage form's screen and its three objects: the
// process, the groom and the bride.
#include "marriage/processo/FrmProcessoCasamento.h"

#include "acts/memoria/DadosCartorioMemoria.h"
#include "core/base/Texto.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/partes/NoivaCTR.h"
#include "marriage/partes/NoivoCTR.h"
#include "marriage/processo/FramesCasamento.h"
#include "marriage/processo/FrmSelecaoCasamentoHomoafetivo.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/controls/TextoMascara.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include <QToolButton>
#include "shell/validadores/ValidadorCEP.h"
#include "shell/validadores/ValidadorRG.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// No cached table: the panel looks the code up itself.
constexpr int SEM_TABELA_MEMORIA = -1;

QString Texto(const TModel& p_Objeto, const QString& p_Coluna) { return p_Objeto.Valor(p_Coluna).toString(); }
// A null or non-numeric value gives 0, which MostraPesquisa and NumeroTexto both treat as nothing
// to show.
int Inteiro(const TModel& p_Objeto, const QString& p_Coluna) { return p_Objeto.Valor(p_Coluna).toInt(); }
TDateTime Data(const TModel& p_Objeto, const QString& p_Coluna)
{
    // A value that cannot be turned into a TDateTime gives a default one.
    return p_Objeto.Valor(p_Coluna).value<TDateTime>();
}
// The opposite of Marca. Since Marca ticks only for "S", a column that was empty is shown unticked
// and goes back as "N".
QString SN(const QCheckBox* p_Caixa) { return p_Caixa->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); }
QString NumeroTexto(int p_Valor) { return p_Valor > 0 ? QString::number(p_Valor) : QString(); }
// The code is read from the text of the panel's edit, so an empty or non-numeric entry becomes 0.
int Codigo(const TPnlPesquisa* p_Painel) { return Apara(p_Painel->PesquisaComboEdit->text()).toInt(); }
void Marca(QCheckBox* p_Caixa, const QString& p_Valor) { p_Caixa->setChecked(p_Valor == QLatin1String("S")); }

// Holds the form's filling flag for one fill, whatever leaves it.
struct TPreenchendo {
    // Refers to the form's own member, so the flag changes there. As a local variable the holder
    // also lowers it on the early return of Controller_Para_Tela and when an exception passes.
    bool& flag;
    explicit TPreenchendo(bool& p_Flag)
        : flag(p_Flag)
    {
        flag = true;
    }
    // Always lowers the flag instead of restoring its earlier value, so two holders must not be
    // nested on the same flag: the inner one would end the filling for the outer one.
    ~TPreenchendo() { flag = false; }
};

}  // namespace

void TFrmProcessoCasamento::MostraPesquisa(TPnlPesquisa& p_Painel, int p_Codigo, int p_TabelaMemoria)
{
    // Codes start at 1; zero or less empties the panel.
    if (p_Codigo <= 0) {
        p_Painel.MostraDados(QString());
        return;
    }
    const QString codigo = QString::number(p_Codigo);
    if (p_TabelaMemoria != SEM_TABELA_MEMORIA) {
        TRetornoPesquisaMemoria r;
        // The cached table is tried first and fills both the code and the description. If it does
        // not have the code, control falls through to the panel's own search below, so a code
        // absent from the cache can still be found.
        if (TDadosCartorioMemoria::GetInstance()->MostraDados_TabMemory(TMemoryTabela(p_TabelaMemoria), codigo, r)) {
            p_Painel.PesquisaComboEdit->setText(r.PesquisaComboEdit);
            p_Painel.PesquisaStaticText->setText(r.PesquisaStaticText);
            return;
        }
    }
    p_Painel.MostraDados(codigo);
}

void TFrmProcessoCasamento::ParteParaTela(const TPaginaParte& p, const TParteCasamentoCTR& o)
{
    // Holds the column names that are not the same for groom and bride, such as the name and the
    // cities. With them one routine serves both parties; columns named directly in the calls below
    // must exist in both objects.
    const TDiferencasParte& d = o.Diferencas();
    // Compares addresses, so the caller must pass the form's own page and not a copy of it.
    const bool noiva = &p == &PaginaNoiva;
    p.Nome->setText(Texto(o, d.Nome));
    p.NovoNome->setText(Texto(o, d.NovoNome));
    p.ECivil->SetTexto(Texto(o, d.EstadoCivil), 1);
    p.Sexo->SetTexto(Texto(o, QStringLiteral("SEXO")), noiva ? 0 : 1);
    p.DataNasc->DefineData(Data(o, QStringLiteral("DATANASC")));
    p.Profissao->setText(Texto(o, QStringLiteral("PROFISSAO")));
    Marca(p.ConsPai, Texto(o, QStringLiteral("CONSENTIMENTOPAI")));
    Marca(p.ConsMae, Texto(o, QStringLiteral("CONSENTIMENTOMAE")));
    p.Endereco->setText(Texto(o, QStringLiteral("ENDERECO")));
    p.NumPredio->setText(Texto(o, QStringLiteral("NUMEROPREDIO")));
    p.Compl->setText(Texto(o, QStringLiteral("COMPLEMENTO")));
    p.Bairro->setText(Texto(o, QStringLiteral("BAIRRO")));
    DefineTextoSemLiterais(*p.Cep->ValidadorMaskEdit(), Texto(o, QStringLiteral("CEP")));
    MostraPesquisa(*p.Cidade, Inteiro(o, d.CidadeResidencia), tmtCidade);
    MostraPesquisa(*p.Naturalidade, Inteiro(o, d.CidadeNascimento), tmtCidade);
    MostraPesquisa(*p.Nacionalidade, Inteiro(o, QStringLiteral("CODNACAO")), tmtNacionalidade);

    Log(noiva ? QStringLiteral(" Controller_Para_Tela - preenchimento documentos da noiva")
              : QStringLiteral(" Controller_Para_Tela - preenchimento documentos noivo"));
    TFrameDocumentosNoivos& doc = *p.Documentos;
    const QString letra = Apara(Texto(o, QStringLiteral("LETRALIVRO")));
    const int livro = Inteiro(o, QStringLiteral("LIVRONASCIMENTO"));
    // The certificate needs both a letter and a book number. Letter "A" with book 12 appears as
    // "A12" in one masked field, and TelaParaParte reads it back as one text. If either is
    // missing, the leaf and the term are left blank as well.
    const bool comLivro = !letra.isEmpty() && livro > 0;
    if (comLivro)
        DefineTextoSemLiterais(*doc.QZ_MaskEdit_LivroCertidao, letra + QString::number(livro));
    else
        doc.QZ_MaskEdit_LivroCertidao->clear();
    doc.QZ_ValidadorNum_FolhaCert->setText(comLivro ? NumeroTexto(Inteiro(o, QStringLiteral("FOLHANASCNOIV"))) : QString());
    doc.QZ_ValidadorNum_TermoCert->setText(comLivro ? NumeroTexto(Inteiro(o, QStringLiteral("ORDEMNASCIMENTO"))) : QString());
    doc.QZ_DateEdit_DataCasaCert->DefineData(Data(o, QStringLiteral("DATA_CASAMENTO_CRC")));
    // There is no cached table for this one, so the panel searches for itself.
    MostraPesquisa(*doc.PnlPesquisaCartorioCertidao, Inteiro(o, QStringLiteral("CODCARTORIO")), SEM_TABELA_MEMORIA);
    // RG_NUMERO has precedence; when it is blank, the document kept in DOCIDENT is shown alone in
    // its place.
    const QString rg = Texto(o, QStringLiteral("RG_NUMERO"));
    // A number stored without its issuing body is shown alone, so the next save keeps it.
    if (!Apara(rg).isEmpty())
        doc.PnlValidadorRg->SetDados(rg, Texto(o, QStringLiteral("RG_SIGLAORGAO")), Texto(o, QStringLiteral("RG_UF")),
                                     Apara(Texto(o, QStringLiteral("RG_SIGLAORGAO"))).isEmpty());
    else
        doc.PnlValidadorRg->SetDados(Apara(Texto(o, QStringLiteral("DOCIDENT"))), QString(), QString(), true);
    doc.QZ_DateEdit_RG_Exp->DefineData(Data(o, QStringLiteral("RG_EXPEDICAO")));
    doc.QZ_ValidadorDoc_CPF->DefineTexto(Texto(o, QStringLiteral("CPF")));
    doc.QZ_ValidadorDoc_PISPASEP->DefineTexto(Texto(o, QStringLiteral("PIS_PASEP")));
    doc.QZ_DateEdit_PIS_Exp->DefineData(Data(o, QStringLiteral("PIS_NIT_EXPEDICAO")));
    doc.QZ_TextEdit_Passaporte->setText(Texto(o, QStringLiteral("PASSAPORTE")));
    doc.QZ_DateEdit_Passaporte_Exp->DefineData(Data(o, QStringLiteral("PASSAPORTE_EXPEDICAO")));
    doc.QZ_DateEdit_Passaporte_Val->DefineData(Data(o, QStringLiteral("PASSAPORTE_VALIDADE")));
    doc.QZ_TextEdit_CartaoSaude->setText(Texto(o, QStringLiteral("CARTAO_SUS")));
    doc.QZ_ValidadorDoc_TitEleitor->DefineTexto(Texto(o, QStringLiteral("TITULOELEITORAL")));
    doc.QZ_TextEdit_TitEleit_Zona_->setText(Texto(o, QStringLiteral("TITULOELEIT_ZONA")));
    doc.QZ_TextEdit_TitEleit_Secao_->setText(Texto(o, QStringLiteral("TITULOELEIT_SECAO")));
    MostraPesquisa(*doc.PnlPesquisaCidTitEleit, Inteiro(o, QStringLiteral("CODCIDADE_TITULO")), tmtCidade);
    doc.QZ_ComboSelecao_GrupoSang->SetTexto(Texto(o, QStringLiteral("GRUPO_SANG")), 0);
    doc.QZ_TextEdit_Email->setText(Texto(o, QStringLiteral("EMAIL")));
    doc.QZ_ValidadorDoc_CNH_->DefineTexto(Texto(o, QStringLiteral("CNH")));
    // For a state that is not in the list findText gives -1, which leaves the combo with no
    // choice.
    doc.QZ_ComboSelecao_CNH_UF->setCurrentIndex(doc.QZ_ComboSelecao_CNH_UF->findText(Texto(o, QStringLiteral("CNH_UF"))));
    doc.QZ_DateEdit_CNH_Exp->DefineData(Data(o, QStringLiteral("CNH_EXPEDICAO")));
    doc.QZ_DateEdit_CNH_Val->DefineData(Data(o, QStringLiteral("CNH_VALIDADE")));

    p.MemoProcurador->setPlainText(Texto(o, QStringLiteral("PROCURADOR")));
    p.MemoTutor->setPlainText(Texto(o, QStringLiteral("TUTOR")));
    p.MemoARogo->setPlainText(Texto(o, QStringLiteral("AROGO")));
    p.MemoUltimoConjuge->setPlainText(Texto(o, QStringLiteral("ULTIMOCONJUGE")));

    Log(noiva ? QStringLiteral(" Controller_Para_Tela - inicio preenchimento pais da noiva")
              : QStringLiteral(" Controller_Para_Tela - preenchimento pais noivo"));
    // AjustaFalecimento has to follow each fill, because it reads the deceased tick just set to
    // decide whether the date of death stays and can be edited.
    GenitorParaTela(*p.Pai, o, false);
    AjustaFalecimento(*p.Pai);
    GenitorParaTela(*p.Mae, o, true);
    AjustaFalecimento(*p.Mae);
}

void TFrmProcessoCasamento::GenitorParaTela(TFrameDadosPaisCasamento& f, const TParteCasamentoCTR& o, bool p_Mae)
{
    const TDiferencasParte& d = o.Diferencas();
    // Most of the parents' columns differ only in this ending: "DATAOBITO" with "MAE" gives
    // DATAOBITOMAE. The deceased flag, the nationality and the cities do not follow that pattern,
    // so they are chosen one by one below.
    const QString s = p_Mae ? QStringLiteral("MAE") : QStringLiteral("PAI");
    f.QZ_TextEdit_Nome->setText(Texto(o, QStringLiteral("NOME") + s));
    f.QZ_TextEdit_Identidade->setText(Texto(o, QStringLiteral("DI_") + s));
    Marca(f.QZ_CheckBox_Falecido, Texto(o, p_Mae ? QStringLiteral("MAEFALECIDA") : QStringLiteral("PAIFALECIDO")));
    f.QZ_DateEdit_Falecimento->DefineData(Data(o, QStringLiteral("DATAOBITO") + s));
    f.QZ_DateEdit_DataNascimento->DefineData(Data(o, QStringLiteral("DATANASC") + s));
    f.QZ_ComboSelecao_EstadoCivil->SetTexto(Texto(o, QStringLiteral("ESTADOCIVIL") + s), 8);
    f.QZ_TextEdit_Profissao->setText(Texto(o, QStringLiteral("PROFISSAO") + s));
    f.QZ_TextEdit_Endereco->setText(Texto(o, QStringLiteral("ENDERECO") + s));
    f.QZ_TextEdit_NumPredio->setText(Texto(o, QStringLiteral("NUMEROPREDIO") + s));
    f.QZ_TextEdit_Bairro->setText(Texto(o, QStringLiteral("BAIRRO") + s));
    MostraPesquisa(*f.PnlPesquisaNacionalidade, Inteiro(o, p_Mae ? QStringLiteral("CODNACAO_2") : QStringLiteral("CODNACAO_1")),
                   tmtNacionalidade);
    MostraPesquisa(*f.PnlPesquisaCidadeRes, Inteiro(o, p_Mae ? d.CidadeResidenciaMae : d.CidadeResidenciaPai), tmtCidade);
    MostraPesquisa(*f.PnlPesquisaCidadeNasc, Inteiro(o, p_Mae ? d.CidadeNascimentoMae : d.CidadeNascimentoPai), tmtCidade);
}

void TFrmProcessoCasamento::ProcessoParaTela()
{
    TCasamentoCTR& c = Casamento();
    QZ_DateEdit_DataProcesso->DefineData(c.DATAPROCESSO);
    QZ_DateEdit_DataEdital->DefineData(c.DATAPUBLICACAO);
    QZ_DateEdit_DataTermoVista->DefineData(c.DATATERMOVISTA);
    QZ_DateEdit_DataHabilitacao->DefineData(c.DATAHABILITACAO);
    QZ_DateEdit_DataCasamento->DefineData(c.DATACASAMENTO);
    // A separate flag tells that there is no time, since the time value alone could not be told
    // from midnight.
    if (c.HORACASAMENTO_IS_NULL)
        QZ_HoraEdit_HoraCasamento->clear();
    else
        QZ_HoraEdit_HoraCasamento->setText(c.HORACASAMENTO.TextoHora().left(5));
    QZ_ComboSelecao_TipoCasamento->SetTexto(c.TIPOCASAMENTO, 0);
    QZ_ComboSelecao_DispensaEdital->SetTexto(c.DISPENSAEDITAL, 1);
    QZ_ComboSelecao_RegimeDeBens->SetTexto(c.REGIMEDEBENS, 0);
    QZ_ComboSelecao_DocIncisos->SetTexto(c.DOCUMENTOSEXIGIDOS, 4);
    QZ_TextEdit_AnotacaoRegime->setText(c.ANOTACAOREGIMEBENS);
    QZ_TextEdit_NomeLocalCasamento->setText(c.NOMELOCALCASAMENTO);
    QZ_TextEdit_Celebrante->setText(c.CELEBRANTE);
    MostraPesquisa(*PnlPesquisaCidCasamento, c.CODCIDADE, tmtCidade);
    MostraPesquisa(*PnlPesquisaImprensa, c.CODJORNAL, SEM_TABELA_MEMORIA);
    // Both telephones belong to the process, not to the parties, although they are shown on the
    // party pages: the first on the groom's, the second on the bride's. TelaParaProcesso collects
    // them the same way.
    PaginaNoivo.DDD->setText(c.DDD);
    PaginaNoivo.Telefone->DefineTexto(c.FONE);
    PaginaNoiva.DDD->setText(c.DDDOUTROFONE);
    PaginaNoiva.Telefone->DefineTexto(c.OUTROFONE);

    const bool uniao = c.TIPOCASAMENTO == QLatin1String("U");
    // A stable union saved before the judicial flag existed is a judicial one.
    QZ_CheckBox_Judicial->setEnabled(true);
    // The flag is written to the object too, not just to the screen, so the handler of the
    // marriage type, which reads c.JUDICIAL, sees the same value.
    if (go_Operacao == opEdicao && uniao && Apara(c.JUDICIAL).isEmpty())
        c.JUDICIAL = QStringLiteral("S");
    Marca(QZ_CheckBox_Judicial, c.JUDICIAL);
    QZ_CheckBox_Judicial->setEnabled(uniao);
    Marca(QZ_CheckBox_Gratuito, c.GRATUITO);
    Marca(QZ_CheckBox_HabOutraServentia, c.HAB_OUTRA_SERVENTIA);
    Marca(QZ_CheckBox_CasamentoOutraServentia, c.CASA_OUTRA_SERVENTIA);
    Marca(QZ_CheckBox_PublicarEdital, c.EDITAL_OUTRA_SERVENTIA);
    Marca(QZ_CheckBox_Comunitario, c.COMUNITARIO);

    MostraPesquisa(*PnlPesquisaUEJuiz, c.CODJUIZ, SEM_TABELA_MEMORIA);
    QZ_TextEdit_UENumAutos->setText(c.NUMEROAUTOS);
    QZ_DateEdit_UEDataTransitadoJulg->DefineData(c.DATAJULGADOUE);
    QZ_DateEdit_UEDataProlatada->DefineData(c.DATAPROLATADAUE);
    QZ_ValidadorNum_UEFolhaSentenca->setText(NumeroTexto(c.FOLHASENTENCAUE));
    QZ_ValidadorNum_UE_Dia->setText(NumeroTexto(c.DIAINICIOUE));
    QZ_ValidadorNum_UE_Mes->setText(NumeroTexto(c.MESINICIOUE));
    QZ_ValidadorNum_UE_Ano->setText(NumeroTexto(c.ANOINICIOUE));
    QZ_DateEdit_UE_DataRegistro->DefineData(c.DATAREGISTRO);
    MostraPesquisa(*PnlPesquisaLocalRegistro, c.CODLOCALIDADE, tmtLocalidadeRegistro);
    // Must follow the three ticks above: it leaves at most one of them and locks the other two.
    AjustaOutraServentia();

    MemoObs->setPlainText(c.OBSERVACAO);
    MemoTestProcesso->setPlainText(c.TESTEMUNHAS);
    MemoTestCasamento->setPlainText(c.TESTEMUNHACASAMENTO);
    // Any value other than "R" selects the second item.
    cxRdGrpTipo_Ato->DefineItemIndex(c.TIPOREGISTRO == QLatin1String("R") ? 0 : 1);

    if (ModoRegistro()) {
        // The label follows the book letter: "B0" is shown as book B, and any other letter as
        // B-Aux.
        QZ_ValidadorNum_Livro->QZ_Label()->setText(Apara(c.LETRA_LIVRO) == QLatin1String("B0")
                                                       ? QStringLiteral(" Livro             B- *")
                                                       : QStringLiteral(" Livro     B-Aux *"));
        QZ_ValidadorNum_Livro->setText(NumeroTexto(c.LIVROCASAMENTO));
        QZ_ValidadorNum_Folha->setText(NumeroTexto(c.FOLHACASAMENTO));
        QZ_ValidadorNum_Termo->setText(NumeroTexto(c.ORDEMCASAMENTO));
        QZ_DateEdit_DataRegistro->DefineData(c.DATAREGISTRO);
        QZ_ComboSelecao_FrenteVerso->SetTexto(c.FRENTEVERSO, 0);
    }
    // A stable union stays a stable union once saved.
    if (!ModoRegistro() && go_Operacao == opEdicao && uniao) {
        // Locks the type for this record only; Controller_Para_Tela opens the combo again before
        // the next one is filled.
        QZ_ComboSelecao_TipoCasamento->setEnabled(false);
        QZ_CheckBox_Judicial->setEnabled(false);
    }
}

void TFrmProcessoCasamento::Controller_Para_Tela()
{
    Log(QStringLiteral(" Controller_Para_Tela - Inicio"));
    // Stays raised until this method ends, so handlers that test it, such as the one for the
    // registration date, do not take the filling for typing.
    TPreenchendo preenchendo(m_Preenchendo);
    GrpBxSenha->hide();
    LblMsgSenhaUE->show();
    PgCntrlPrincipal->setCurrentWidget(TbshtNoivo);
    PaginaNoivo.PgCntrlDados->setCurrentWidget(PaginaNoivo.TbShtDocumentos);
    PaginaNoiva.PgCntrlDados->setCurrentWidget(PaginaNoiva.TbShtDocumentos);
    PgCntrlDadosProcesso->setCurrentWidget(TbShtTestProcesso);
    ActnNumeracaoManual->setChecked(false);
    HabilitaNumeracaoManual();
    PaginaNoivo.BtnCartorioVersaoAnt->setVisible(go_Operacao == opEdicao);
    PaginaNoiva.BtnCartorioVersaoAnt->setVisible(go_Operacao == opEdicao);

    Log(QStringLiteral(" Controller_Para_Tela - Carregar objetos PROCESSO, NOIVO e NOIVA - Inicio"));
    if (go_Operacao == opEdicao) {
        Log(QStringLiteral(" Controller_Para_Tela - Edição"));
        auto casamento = TCasamentoCTR::CarregaObjeto(TextoLinhaAtual("PROCESSO"));
        // The row may no longer lead to a stored process. The operation then falls back to
        // consultation and the method leaves before anything is replaced: the loaded object is
        // still a local variable, so the form keeps its former three.
        if (!casamento || casamento->PROCESSO <= 0) {
            go_Operacao = opConsulta;
            return;
        }
        gvo_Objeto = std::move(casamento);
        // The parties are found by the keys stored in the process, so the process has to be in
        // place first.
        gvo_Noivo = TNoivoCTR::CarregaObjeto(QString::number(Casamento().CODNOIVO));
        gvo_Noiva = TNoivaCTR::CarregaObjeto(QString::number(Casamento().CODNOIVA));
    } else {
        Log(QStringLiteral(" Controller_Para_Tela - Inclusão"));
        // The password box was hidden above and comes back only for a new process in an office
        // with a cash desk.
        GrpBxSenha->setVisible(TCartorio::PossuiCaixa);
        gvo_Objeto = TCasamentoCTR::NovoRegistro();
        gvo_Noivo = TNoivoCTR::NovoRegistro();
        gvo_Noiva = TNoivaCTR::NovoRegistro();
        TFrmSelecaoCasamentoHomoafetivo pergunta(this);
        // The question is asked before the screen is filled, because its answer decides the sex
        // shown for both parties.
        ExibeModal(pergunta);
        Casamento().HOMOAFETIVO = pergunta.gv_Casa_Homoafetivo;
        // Both start as M, which is only a starting value: the sex fields are open for editing in
        // this case.
        if (pergunta.gv_Casa_Homoafetivo == QLatin1String("S")) {
            Noivo().SEXO = QStringLiteral("M");
            Noiva().SEXO = QStringLiteral("M");
        }
    }
    Log(QStringLiteral(" Controller_Para_Tela - Carregar objetos PROCESSO, NOIVO e NOIVA - Final"));
    // Keeps the parties as they were loaded. Tela_Para_Controller overwrites the objects with the
    // screen and then gives these copies to Atualizar as the former state, so they must be taken
    // before any reading of the screen.
    TModel::CopyObject(*gvo_Noivo, gvo_CopiaNoivo);
    TModel::CopyObject(*gvo_Noiva, gvo_CopiaNoiva);
    // Keeps the type as it was loaded, since TelaParaProcesso will hand the object the one on
    // screen. It is empty for a new process.
    m_TipoAntes = go_Operacao == opEdicao ? Casamento().TIPOCASAMENTO : QString();
    DefineModoObjetos();
    // Lifts the lock that ProcessoParaTela may have left from an earlier union. It must stay
    // before that call, which sets the lock for the current record.
    QZ_ComboSelecao_TipoCasamento->setEnabled(!ModoRegistro());
    AtualizaLblEdtCodigo();

    Log(QStringLiteral(" Controller_Para_Tela - Inicio de preenchimento de campos"));
    // Set before the parties are filled: a change here can put default values in both sex fields,
    // and the stored ones have to be written over them.
    cxRdGrpTipo_AtoHomoAfet->DefineItemIndex(Casamento().HOMOAFETIVO == QLatin1String("S") ? 0 : 1);
    ParteParaTela(PaginaNoivo, Noivo());
    Log(QStringLiteral(" Controller_Para_Tela - inicio preenchimento dados da noiva"));
    ParteParaTela(PaginaNoiva, Noiva());
    Log(QStringLiteral(" Controller_Para_Tela - inicio preenchimento dados processo"));
    ProcessoParaTela();
    if (PaginaNoivo.Nome->isVisible() && PaginaNoivo.Nome->isEnabled())
        PaginaNoivo.Nome->setFocus();
    // The base step comes last, when the screen already shows the whole record.
    TFrmCadastro::Controller_Para_Tela();
}

void TFrmProcessoCasamento::TelaParaParte(const TPaginaParte& p, TParteCasamentoCTR& o)
{
    // Gathers the page into plain structures first and hands them to the object at the end. Values
    // without a field on the page, such as DOCIDENT and CNRC_CI, are read from the object and sent
    // back, so that the save does not blank them.
    const TFrameDocumentosNoivos& doc = *p.Documentos;
    TDadosPessoaParte pessoa;
    pessoa.Nome = Apara(p.Nome->text());
    pessoa.NovoNome = Apara(p.NovoNome->text());
    pessoa.Profissao = Apara(p.Profissao->text());
    pessoa.EstadoCivil = p.ECivil->GetSigla();
    pessoa.Endereco = Apara(p.Endereco->text());
    pessoa.Bairro = Apara(p.Bairro->text());
    pessoa.NumeroPredio = Apara(p.NumPredio->text());
    pessoa.CEP = Apara(p.Cep->Texto());
    pessoa.Complemento = Apara(p.Compl->text());
    pessoa.Sexo = p.Sexo->GetSigla();
    pessoa.DocIdent = Texto(o, QStringLiteral("DOCIDENT"));
    pessoa.RG_Numero = doc.PnlValidadorRg->GetNumero_Doc();
    pessoa.RG_OrgaoEmissor = doc.PnlValidadorRg->GetCodigo_Orgao();
    pessoa.RG_SiglaOrgao = doc.PnlValidadorRg->GetSigla_Orgao();
    pessoa.RG_UF = doc.PnlValidadorRg->GetUF();
    pessoa.CPF = Apara(doc.QZ_ValidadorDoc_CPF->Texto());
    pessoa.RG_Expedicao = doc.QZ_DateEdit_RG_Exp->Data();
    pessoa.PIS_PASEP = Apara(doc.QZ_ValidadorDoc_PISPASEP->Texto());
    pessoa.PIS_NIT_EXPEDICAO = doc.QZ_DateEdit_PIS_Exp->Data();
    pessoa.Passaporte = Apara(doc.QZ_TextEdit_Passaporte->text());
    pessoa.Passaporte_Expedicao = doc.QZ_DateEdit_Passaporte_Exp->Data();
    pessoa.Passaporte_Validade = doc.QZ_DateEdit_Passaporte_Val->Data();
    pessoa.Cartao_SUS = Apara(doc.QZ_TextEdit_CartaoSaude->text());
    pessoa.TituloEleitor = Apara(doc.QZ_ValidadorDoc_TitEleitor->Texto());
    pessoa.TituloEleitor_ZONA = Apara(doc.QZ_TextEdit_TitEleit_Zona_->text());
    pessoa.TituloEleitor_SECAO = Apara(doc.QZ_TextEdit_TitEleit_Secao_->text());
    pessoa.CodCidade_Titulo = Codigo(doc.PnlPesquisaCidTitEleit);
    pessoa.Grupo_Sanguineo = doc.QZ_ComboSelecao_GrupoSang->GetSigla();
    pessoa.Email = Apara(doc.QZ_TextEdit_Email->text());
    pessoa.CNH = Apara(doc.QZ_ValidadorDoc_CNH_->Texto());
    pessoa.CNH_UF = Apara(doc.QZ_ComboSelecao_CNH_UF->currentText());
    pessoa.CNH_Expedicao = doc.QZ_DateEdit_CNH_Exp->Data();
    pessoa.CNH_Validade = doc.QZ_DateEdit_CNH_Val->Data();
    pessoa.CodCidadeRes = Codigo(p.Cidade);
    pessoa.CodCidadeNasc = Codigo(p.Naturalidade);
    pessoa.CodNacionalidade = Codigo(p.Nacionalidade);
    pessoa.DataNascimento = p.DataNasc->Data();
    pessoa.UltimoConjuge = p.MemoUltimoConjuge->toPlainText();
    pessoa.Procurador = p.MemoProcurador->toPlainText();
    pessoa.Tutor = p.MemoTutor->toPlainText();
    pessoa.ARogo = p.MemoARogo->toPlainText();
    pessoa.ConsentimentoPai = SN(p.ConsPai);
    pessoa.ConsentimentoMae = SN(p.ConsMae);

    // Father and mother use the same frame, so one function reads either; the calls at the end
    // decide which parent receives the result.
    auto genitor = [](const TFrameDadosPaisCasamento& f) {
        TDadosGenitorParte g;
        g.Nome = Apara(f.QZ_TextEdit_Nome->text());
        g.Doc = Apara(f.QZ_TextEdit_Identidade->text());
        g.Falecido = SN(f.QZ_CheckBox_Falecido);
        g.Profissao = Apara(f.QZ_TextEdit_Profissao->text());
        g.EstadoCivil = f.QZ_ComboSelecao_EstadoCivil->GetSigla();
        g.Endereco = Apara(f.QZ_TextEdit_Endereco->text());
        g.NumPredio = Apara(f.QZ_TextEdit_NumPredio->text());
        g.Bairro = Apara(f.QZ_TextEdit_Bairro->text());
        g.CodCidadeRes = Codigo(f.PnlPesquisaCidadeRes);
        g.CodCidadeNasc = Codigo(f.PnlPesquisaCidadeNasc);
        g.DataNasc = f.QZ_DateEdit_DataNascimento->Data();
        g.DataObito = f.QZ_DateEdit_Falecimento->Data();
        g.CodNacionalidade = Codigo(f.PnlPesquisaNacionalidade);
        return g;
    };

    TDadosCertidaoParte certidao;
    // Letter and number go together as one text without the mask's fixed characters, for example
    // "A12".
    certidao.Letra_E_LivroReg = Apara(TextoSemLiterais(*doc.QZ_MaskEdit_LivroCertidao));
    certidao.FolhaReg = doc.QZ_ValidadorNum_FolhaCert->GetValueAsInteger();
    certidao.TermoReg = doc.QZ_ValidadorNum_TermoCert->GetValueAsInteger();
    certidao.FVLivroReg = Texto(o, QStringLiteral("FVLIVRONASC"));
    certidao.DataCasamento_CRC = doc.QZ_DateEdit_DataCasaCert->Data();
    certidao.CNRC_CI = Texto(o, QStringLiteral("CNRC_CI"));
    certidao.CodCidadeCartCert = Inteiro(o, QStringLiteral("CODCIDADE_6"));
    certidao.CodCartorioReg = Codigo(doc.PnlPesquisaCartorioCertidao);
    certidao.DataCadastro = certidao.DataCasamento_CRC;

    // The groups are handed over in this order, and the first refusal stops the rest and abandons
    // the save. No message is shown at this point.
    if (!o.Dados_DaPessoa_Para_Classe(pessoa) || !o.Dados_DoPai_Para_Classe(genitor(*p.Pai)) ||
        !o.Dados_DaMae_Para_Classe(genitor(*p.Mae)) || !o.Dados_OutrosDados_Para_Classe(certidao))
        throw EAbortaSilencioso();
}

void TFrmProcessoCasamento::TelaParaProcesso()
{
    TCasamentoCTR& c = Casamento();
    const bool inclusao = go_Operacao == opInclusao;
    const QString tipo = QZ_ComboSelecao_TipoCasamento->GetSigla();
    const bool uniao = tipo == QLatin1String("U");
    if (inclusao) {
        // -1 marks records that have no key yet, for the process and both parties.
        // Tela_Para_Controller copies the parties' real keys into the process after inserting
        // them.
        c.PROCESSO = -1;
        Noivo().CODNOIVO = -1;
        Noiva().CODNOIVA = -1;
    } else {
        // The number comes from the selected row of the list, the same source Controller_Para_Tela
        // used to load the record.
        c.PROCESSO = TextoLinhaAtual("PROCESSO").toInt();
    }

    TDadosRegistroCasamento r;
    // Book, leaf and term are read only in registration mode, where their page is shown.
    if (ModoRegistro()) {
        r.Livro = QZ_ValidadorNum_Livro->GetValueAsInteger();
        r.Folha = QZ_ValidadorNum_Folha->GetValueAsInteger();
        r.Termo = QZ_ValidadorNum_Termo->GetValueAsInteger();
        r.FrenteVerso = QZ_ComboSelecao_FrenteVerso->GetSigla();
        r.Matricula = c.MATRICULA;
        // A union has its own registration date in the union box; other types use the one on the
        // registration page.
        r.DataRegistro = uniao ? QZ_DateEdit_UE_DataRegistro->Data() : QZ_DateEdit_DataRegistro->Data();
    } else {
        // A process is not registered yet, so its registration date is sent empty, except for a
        // union, whose date is typed in the process itself.
        r.DataRegistro = uniao ? QZ_DateEdit_UE_DataRegistro->Data() : TDateTime();
    }
    DefineModoObjetos();
    // The clerk, the situation, the cancellation reason and the movement number are not read from
    // the screen. They pass from the object through this structure so that an alteration keeps
    // them.
    r.CodEscrevente = c.CODESCREVENTE;
    r.CidadeCasamento = Codigo(PnlPesquisaCidCasamento);
    r.CodLocalidade = Codigo(PnlPesquisaLocalRegistro);
    r.TipoRegistro = c.TIPOREGISTRO;
    r.TipoCasamento = tipo;
    r.Operacao = inclusao ? QStringLiteral("I") : QStringLiteral("A");
    r.SituacaoRegistro = c.SITUACAOREGISTRO;
    r.MotivoCancelado = c.MOTIVOCANCELADO;
    r.Homoafetivo = c.HOMOAFETIVO;
    r.Observacao = MemoObs->toPlainText();
    r.Hab_OutraServentia = SN(QZ_CheckBox_HabOutraServentia);
    r.Motivo_Sit_Processo = c.MOTIVO_SIT_PROCESSO;
    r.IDMovimento = c.ID_MOVIMENTO;
    r.Casamento_Outra_Serventia = SN(QZ_CheckBox_CasamentoOutraServentia);
    r.Edital_Outra_Serventia = SN(QZ_CheckBox_PublicarEdital);
    r.Judicial = SN(QZ_CheckBox_Judicial);

    TDadosProcessoCasamento p;
    p.DataProcesso = QZ_DateEdit_DataProcesso->Data();
    p.DataPublicacao = QZ_DateEdit_DataEdital->Data();
    p.DataHabilitacao = QZ_DateEdit_DataHabilitacao->Data();
    p.DataTermoVista = QZ_DateEdit_DataTermoVista->Data();
    // The typing date is the server's and is set once; an alteration sends back the stored one.
    p.DataDigitado = inclusao ? DataServidor::Valor().ParteData() : c.DATADIGITADO;
    p.DataCasamento = QZ_DateEdit_DataCasamento->Data();
    p.HoraCasamento = QZ_HoraEdit_HoraCasamento->text();
    p.Autorizado = QStringLiteral("N");
    p.DocumentosExig = QZ_ComboSelecao_DocIncisos->GetSigla();
    p.Gratuito = SN(QZ_CheckBox_Gratuito);
    p.AnotacoesRegime = Apara(QZ_TextEdit_AnotacaoRegime->text());
    p.Comunitario = SN(QZ_CheckBox_Comunitario);
    p.DDD = Apara(PaginaNoivo.DDD->text());
    p.Fone = Apara(PaginaNoivo.Telefone->Texto());
    p.DDDOutroFone = Apara(PaginaNoiva.DDD->text());
    p.OutroFone = Apara(PaginaNoiva.Telefone->Texto());

    TDadosCerimoniaCasamento cerimonia;
    cerimonia.RegimeBens = QZ_ComboSelecao_RegimeDeBens->GetSigla();
    cerimonia.Celebrante = Apara(QZ_TextEdit_Celebrante->text());
    cerimonia.Igreja = c.IGREJA;
    cerimonia.NomeLocalCasamento = Apara(QZ_TextEdit_NomeLocalCasamento->text());
    cerimonia.DataAgendamento = DataServidor::Valor().ParteData();
    cerimonia.TestemunhaProcesso = MemoTestProcesso->toPlainText();
    cerimonia.TestemuhaCasamento = MemoTestCasamento->toPlainText();

    TDadosUniaoEstavelCasamento ue;
    ue.CodJuiz = Codigo(PnlPesquisaUEJuiz);
    ue.NumAutos = Apara(QZ_TextEdit_UENumAutos->text());
    // The start of the union is typed as three separate numbers. The full date has no field on
    // this screen and returns as the object held it.
    ue.DataInicioUE = c.DATAINICIOUE;
    ue.DiaInicioUE = QZ_ValidadorNum_UE_Dia->GetValueAsInteger();
    ue.MesInicioUE = QZ_ValidadorNum_UE_Mes->GetValueAsInteger();
    ue.AnoInicioUE = QZ_ValidadorNum_UE_Ano->GetValueAsInteger();
    ue.DataProlatadaUE = QZ_DateEdit_UEDataProlatada->Data();
    ue.DataJulgadoUE = QZ_DateEdit_UEDataTransitadoJulg->Data();
    ue.FolhaSentecaUE = QZ_ValidadorNum_UEFolhaSentenca->GetValueAsInteger();

    // These calls write into c, and the proclamation built below takes values from c, so moving
    // either block changes what is read. As with the parties, the first refusal ends the save.
    if (!TCasamentoCTR::Dados_DoRegistro_Para_Classe(c, r) || !TCasamentoCTR::Dados_DoProcesso_Para_Classe(c, p) ||
        !TCasamentoCTR::Dados_DoCasamento_Para_Classe(c, cerimonia))
        throw EAbortaSilencioso();
    // The side of the proclamation travels as the entry's, as the copy before it left it.
    TDadosEditalCasamento edital;
    edital.DispensaEdital = QZ_ComboSelecao_DispensaEdital->GetSigla();
    edital.LivroEdital = c.LIVROEDITAL;
    edital.FolhaEdital = c.FOLHAEDITAL;
    edital.OrdemEdital = c.ORDEMEDITAL;
    edital.FrenteVerso = c.FRENTEVERSO;
    edital.CodJornal = Codigo(PnlPesquisaImprensa);
    edital.ValorBaseFUNJECC = c.VALORBASEFUNJEC.ParaDouble();
    edital.BaseFUNJECCCasamento = c.BASEFUNJECCASAMENTO.ParaDouble();
    if (!TCasamentoCTR::Dados_DoEdital_Para_Classe(c, edital) || !TCasamentoCTR::Dados_UniaoEstavel_Para_Classe(c, ue))
        throw EAbortaSilencioso();
}

void TFrmProcessoCasamento::Tela_Para_Controller()
{
    // Order of a save: base step, questions to the clerk, screen into objects, then the parties'
    // statements. Any refusal throws and leaves the form without completing the save.
    TFrmCadastro::Tela_Para_Controller();
    if (go_Operacao == opInclusao) {
        // The attendance password is asked only for a new process, before anything is copied from
        // the screen.
        if (!ValidaSenhaAtendimentoProcesso())
            throw EAbortaSilencioso();
        // The question appears only when the first two conditions hold, that is, for a union
        // without the judicial tick. Anything but Yes abandons the save.
        if (QZ_ComboSelecao_TipoCasamento->GetSigla() == QLatin1String("U") && !QZ_CheckBox_Judicial->isChecked() &&
            ExibeMensagem(0,
                          QStringLiteral("Você selecionou tipo de casamento: União Estável e NÃO Judicial\r\nConfirma?"),
                          MSG_PERGUNTA | MSG_SIM_NAO | MSG_BOTAO_PADRAO_2) != RESP_SIM)
            throw EAbortaSilencioso();
    }
    // Comes before the parties, since for a new process it sets their keys to -1, which must
    // happen ahead of the insertions below.
    TelaParaProcesso();
    TCasamentoCTR& c = Casamento();
    // Both parties get the same mark, derived from the process: registration type "R" gives "N",
    // any other gives "S".
    const QString acervo = c.TIPOREGISTRO == QLatin1String("R") ? QStringLiteral("N") : QStringLiteral("S");
    Noivo().ACERVO = acervo;
    TelaParaParte(PaginaNoivo, Noivo());
    Noiva().ACERVO = acervo;
    TelaParaParte(PaginaNoiva, Noiva());

    // The parties' statements go first in the script, so the process can point at their keys.
    if (go_Operacao == opInclusao) {
        // The bride is not attempted if the groom is refused.
        if (!TModel::Inserir(Noivo()) || !TModel::Inserir(Noiva()))
            throw EAbortaSilencioso();
        // Read only after both insertions, because until then the parties still hold the -1 set by
        // TelaParaProcesso.
        c.CODNOIVO = Noivo().CODNOIVO;
        c.CODNOIVA = Noiva().CODNOIVA;
    } else if (!TModel::Atualizar(Noivo(), gvo_CopiaNoivo.get()) || !TModel::Atualizar(Noiva(), gvo_CopiaNoiva.get())) {
        // Reached when either update is refused; the copies made at loading serve there as the
        // former state.
        throw EAbortaSilencioso();
    }
    // A judicial union is registered right after its save: its seal must be there.
    if (go_Operacao == opInclusao && c.TIPOREGISTRO == QLatin1String("R") && c.TIPOCASAMENTO == QLatin1String("U") &&
        c.LIVROCASAMENTO == 0 && c.JUDICIAL == QLatin1String("S") &&
        !TCartorio::TemSeloDisponivel(QZ_CheckBox_Gratuito->isChecked() ? QStringLiteral("IGB") : QStringLiteral("NOR")))
        throw EAbortaSilencioso();
    // The process repeats the parties' names, so they are taken from the objects after the screen
    // has been read into them.
    c.NOMENOIVO = Noivo().NOMENOIVO;
    c.NOMENOIVA = Noiva().NOMENOIVA;
    // True as soon as one party's certificate data does not pass. With a valid groom and an
    // invalid bride it is false or true, hence true. If the groom already fails, the bride's check
    // is not run.
    c.LIBERAR_43 = !Noivo().ValidaDadosCertidaoNoivo(false) || !Noiva().ValidaDadosCertidaoNoiva(false);
}
