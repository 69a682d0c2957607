// Around the base save of the marriage form: the ticket of a new process,
// the audit rows of the parties, and the steps after the save (the
// registration of a judicial stable union, the registry number, the Livro
// de Feitos case, the service-desk charges and the list of the saved row).
#include "entries/comum/RegrasRegistroCivil.h"
#include "marriage/processo/FrmProcessoCasamento.h"

#include "acts/atendimento/Atend_LancamentoCTR.h"
#include "acts/caixa/InfoCaixa.h"
#include "entries/comum/FormRegistroCivil.h"
#include "entries/feitos/FeitoCTR.h"
#include "core/base/Texto.h"
#include "core/data/DMServer.h"
#include "core/data/FactorySQL.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "documents/redacao/NomesFrases.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/casamento/GeracaoCasamento.h"
#include "marriage/partes/NoivaCTR.h"
#include "marriage/partes/NoivoCTR.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "users/audit/Uc_auditoriaCTR.h"

#include <QGroupBox>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QThread>

namespace {

// Users with this id or a higher one save their edits without audit rows of the parties.
constexpr int USUARIO_SUPORTE = 999999998;
const QDate INICIO_UNIAO_LIVRO_B(2020, 4, 1);

// Any type other than C or R, an empty one included, comes out as UE. The update after an edit
// passes only C or R, so UE can reach the book only through a new case.
QString TipoFeito(const QString& p_Tipo)
{
    if (p_Tipo == QLatin1String("C"))
        return QStringLiteral("CC");
    if (p_Tipo == QLatin1String("R"))
        return QStringLiteral("CR");
    return QStringLiteral("UE");
}

}  // namespace

// A true answer does not mean a ticket was found: a hidden group or an accepted blank leaves the
// code at zero, and LancaCobrancas then charges nothing.
bool TFrmProcessoCasamento::ValidaSenhaAtendimentoProcesso()
{
    // Cleared first, so that a ticket found by an earlier call cannot be charged to this process.
    gvo_CodSenhaAtendimento = 0;
    if (GrpBxSenha->isHidden())
        return true;
    const QString texto = Apara(EdtSenha->Texto());
    if (texto.isEmpty()) {
        // A blank ticket is refused only when the registry requires one, and never for type U.
        if (QZ_ComboSelecao_TipoCasamento->GetSigla() != QLatin1String("U") && TCartorio::InformarSenhaAutRec) {
            ExibeMensagem(0, QStringLiteral("Atenção!\r\nÉ necessário informar a senha de atendimento."),
                          MSG_INFORMACAO);
            PgCntrlPrincipal->setCurrentWidget(TbshtProcesso);
            EdtSenha->setFocus();
            return false;
        }
        return true;
    }
    TInfoCaixa* caixa = TInfoCaixa::GetInstance();
    // Called before the search below, which takes the opening date from this same instance.
    caixa->GetInfoCaixaTerminal(TInfoCaixa::MARCADOR_QUALQUER_CAIXA);
    QString prefixo;
    // Without a letter in front, up to six characters form the number: "001234" gives 1234. With
    // one, the letter becomes the prefix and the next five the number: "A00123" gives "A" and 123.
    // Anything beyond the sixth character is ignored.
    QString numero = texto.mid(0, 6).trimmed();
    if (LetraPermitida(texto.at(0))) {
        prefixo = texto.left(1);
        numero = texto.mid(1, 5).trimmed();
    }
    bool ok = false;
    const int n = numero.toInt(&ok);
    // Text that is not a number is searched as 0.
    gvo_CodSenhaAtendimento =
        caixa->BuscaSenhaLivre(prefixo, ok ? n : 0, caixa->DataAbertura(), TCartorio::TipoSenha, true, 0, true);
    if (gvo_CodSenhaAtendimento > 0)
        return true;
    PgCntrlPrincipal->setCurrentWidget(TbshtProcesso);
    EdtSenha->setFocus();
    return false;
}

// Compares each party with the copy kept of it and records the change. False means that recording
// failed, and a failure for NOIVO ends the loop before NOIVA is tried.
bool TFrmProcessoCasamento::GeraLogTabela_Auxiliar()
{
    if (go_Operacao != opEdicao || TUsuarioLogado::UCIdUser >= USUARIO_SUPORTE)
        return true;
    const QString chave = QStringLiteral("PROCESSO = ") + QString::number(Casamento().PROCESSO);
    // The entries hold plain pointers to the form's own objects, which must stay in place until
    // the loop ends.
    const struct {
        const TModel* objeto;
        const TModel* copia;
        const char* apelido;
        int codigo;
    } partes[] = {{gvo_Noivo.get(), gvo_CopiaNoivo.get(), "NOIVO", Noivo().CODNOIVO},
                  {gvo_Noiva.get(), gvo_CopiaNoiva.get(), "NOIVA", Noiva().CODNOIVA}};
    for (const auto& p : partes) {
        TUc_auditoriaCTR auditoria;
        const QString apelido = QString::fromLatin1(p.apelido);
        const bool gerou = TUc_auditoriaCTR::GeraLogTabelaAuditoria(
            auditoria, *p.objeto, p.copia, TUc_auditoriaCTR::OP_ALTERACAO, QStringLiteral("TFrmProcessoCasamento"),
            apelido, QStringLiteral("CASAMENTO"), chave,
            apelido + QStringLiteral(": ") + QString::number(p.codigo) + QStringLiteral("\r\n============\r\n"), QString(),
            true);
        // Nothing to record answers false before a key is taken.
        if (!gerou && auditoria.ID_AUDITORIA > 0)
            return false;
    }
    return true;
}

// Gives pairs of act code and quantity. The first condition that holds decides the whole list, so
// the order matters: with both QZ_CheckBox_HabOutraServentia and QZ_CheckBox_PublicarEdital
// ticked, the result is 204 once and 205 twice, without 203.
QList<QPair<int, int>> TFrmProcessoCasamento::CobrancasProcesso() const
{
    if (QZ_CheckBox_HabOutraServentia->isChecked())
        return {{204, 1}, {205, 2}};
    if (QZ_CheckBox_CasamentoOutraServentia->isChecked())
        return {{201, 1}};
    if (QZ_CheckBox_PublicarEdital->isChecked())
        return {{203, 1}};
    // Same as the default list below, plus act 206.
    if (QZ_ComboSelecao_TipoCasamento->GetSigla() == QLatin1String("R"))
        return {{201, 1}, {206, 1}, {205, 2}};
    return {{201, 1}, {205, 2}};
}

// Hands the union to the generator, which fills in the seal shown at the end. On false nothing is
// announced here, and the caller abandons its remaining steps.
bool TFrmProcessoCasamento::RegistraUniaoJudicial()
{
    TCasamentoCTR& c = Casamento();
    TGeracaoCasamento pedido;
    pedido.Processo = c.PROCESSO;
    pedido.TipoCasamento = QStringLiteral("U");
    pedido.Gratuito = c.GRATUITO == QLatin1String("S");
    // Set for every judicial union, whatever GRATUITO says.
    pedido.Isento = true;
    pedido.CodigoAto = 207;
    // A registered union whose type was changed is numbered again over its book.
    pedido.LivroVisto = c.LIVROCASAMENTO;
    // The union's own registration date, as typed.
    pedido.DataRegistro = c.DATAREGISTRO.Valor() > 0 ? c.DATAREGISTRO : DataServidor::Valor().ParteData();
    pedido.NomeNoivo = Noivo().NOMENOIVO;
    pedido.NomeNoiva = Noiva().NOMENOIVA;
    TCasamentoGerado gerado;
    if (!GeracaoCasamento::Gera(pedido, gerado))
        return false;
    ExibeMensagem(0, QStringLiteral("Registro de União Estável gerado com sucesso!"), MSG_INFORMACAO);
    ExibeMensagem(0, QStringLiteral("Ato gerado com sucesso\r\nSelo utilizado: ") + gerado.Selo, MSG_INFORMACAO);
    return true;
}

void TFrmProcessoCasamento::RegistraFeito()
{
    const TCasamentoCTR& c = Casamento();
    // New processes filed at once on other workstations may take the
    // numbering offered, one after another: the case asks again each time,
    // after a pause of its own length so that the workstations fall out of
    // step, and only the last attempt reports a failure.
    constexpr int TENTATIVAS = 10;
    for (int tentativa = 1; tentativa <= TENTATIVAS; ++tentativa) {
        auto feito = TFeitoCTR::NovoRegistro();
        // With no current book the process is left without a case, and no message is shown.
        if (feito->LIVROFEITO <= 0)
            return;
        feito->CODFEITO = -1;
        feito->PROCESSO = c.PROCESSO;
        feito->REQUERENTE = Noivo().NOMENOIVO;
        feito->CODFEI_NAT = 1;
        feito->TIPO = TipoFeito(c.TIPOCASAMENTO);
        // The script buffer is shared, so it is emptied to leave this insert alone in the text
        // read back below.
        TModel::InicializaScript();
        if (!TModel::Inserir(*feito)) {
            TModel::InicializaScript();
            return;
        }
        // Attempts 1 to 9 run the script directly so that the answer can be inspected; the tenth
        // leaves it in the buffer for GravaScriptNoBanco.
        if (tentativa < TENTATIVAS) {
            const QString script = TFactorySQL::RetornaScript();
            // The text is already copied; left in the buffer, it would be joined by the next
            // attempt's insert.
            TModel::InicializaScript();
            TDMServer* servidor = DMServer();
            const QString resposta =
                servidor ? TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(script, servidor->SQLConnectionServer(), false)
                         : QString();
            if (resposta == TTransacoesBancoDados::RESPOSTA_OK) {
                ExibeMensagem(0, QStringLiteral("Processo registrado no Livro de Feitos"), MSG_INFORMACAO);
                return;
            }
            // Only a numbering clash is worth another round, because NovoRegistro then offers a
            // new number. Any other answer, or no server, falls through to the ordinary save.
            if (servidor && resposta.contains(QLatin1String("E_NUMERACAO_FEITO"))) {
                // The upper bound is exclusive, so each pause lasts 20 to 119 ms and blocks the
                // calling thread; nine clashes add about one second at most.
                QThread::msleep(QRandomGenerator::global()->bounded(20, 120));
                continue;
            }
            TModel::AdicionaScript(script);
        }
        if (TModel::GravaScriptNoBanco())
            ExibeMensagem(0, QStringLiteral("Processo registrado no Livro de Feitos"), MSG_INFORMACAO);
        return;
    }
}

// Needs the code left by ValidaSenhaAtendimentoProcesso and a cash desk open on the current date;
// otherwise it does nothing.
void TFrmProcessoCasamento::LancaCobrancas()
{
    if (!TCartorio::PossuiCaixa || GrpBxSenha->isHidden() || Apara(EdtSenha->Texto()).isEmpty() ||
        gvo_CodSenhaAtendimento <= 0 || !TInfoCaixa::GetInstance()->CaixaAbertoDataAtual())
        return;
    const bool isento = QZ_CheckBox_Gratuito->isChecked();
    // The ticket is tied to the process even when it is free of charge; only the charges are
    // skipped.
    TInfoCaixa::AtualizaSenha_Processo(gvo_CodSenhaAtendimento, Casamento().PROCESSO);
    if (isento)
        return;
    // With type R and no other box ticked, this makes three calls: 201 once, 206 once and 205
    // twice.
    for (const auto& [ato, quantidade] : CobrancasProcesso())
        TAtend_LancamentoCTR::Gera_Lancamento_Caixa(gvo_CodSenhaAtendimento, ato, quantidade, QStringLiteral("N"), true);
}

void TFrmProcessoCasamento::ExecutaMetodoAposGravar(TOperacao p_OperacaoAoGravar)
{
    TFrmCadastro::ExecutaMetodoAposGravar(p_OperacaoAoGravar);
    const bool inclusao = p_OperacaoAoGravar == opInclusao;
    TCasamentoCTR& salvo = Casamento();
    const int processo = salvo.PROCESSO;
    const bool uniaoJudicial = salvo.TIPOREGISTRO == QLatin1String("R") &&
                               salvo.TIPOCASAMENTO == QLatin1String("U") && salvo.JUDICIAL == QLatin1String("S");
    bool numerada = false;
    // An edit that keeps type U and already has a book is not numbered again.
    if (uniaoJudicial && (inclusao || salvo.TIPOCASAMENTO != m_TipoAntes || salvo.LIVROCASAMENTO == 0)) {
        // Numbered, with its registry number and act 207, in one transaction; a
        // failure leaves it without a book, numbered at its next save.
        if (!RegistraUniaoJudicial())
            return;
        numerada = true;
    }
    // Reads the row back, since numbering may have changed it. Only the listed columns are loaded,
    // so a field used further down must be added here.
    auto c = TCasamentoCTR::CarregaObjeto(
        QString::number(processo), QString(),
        QStringLiteral("LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, ORDEMCASAMENTO, CODLOCALIDADE, DATAREGISTRO, "
                       "MATRICULA, LETRA_LIVRO, TIPOCASAMENTO, PROCESSO, JUDICIAL, GRATUITO"));
    if (!c || c->PROCESSO != processo)
        return;
    // Not among the columns loaded, so it is carried over from the saved object.
    c->TipoCadastro = salvo.TipoCadastro;
    const QString tipoSalvo = c->TIPOCASAMENTO;
    // The numbering just given brought its registry number with it.
    if (!numerada && c->LIVROCASAMENTO > 0 && c->FOLHACASAMENTO > 0 && c->ORDEMCASAMENTO > 0) {
        const TEspecieRegistro especie = TCasamentoCTR::EspecieDoLivro(c->LETRA_LIVRO);
        c->MATRICULA = RegrasRegistroCivil::MontaMatriculaRegistro(especie, c->DATAREGISTRO, c->CODLOCALIDADE,
                                                                   c->LIVROCASAMENTO, c->FOLHACASAMENTO,
                                                                   c->ORDEMCASAMENTO);
        RegrasRegistroCivil::GravaMatriculaRegistro(especie, processo, c->MATRICULA);
    }
    // After this move c is empty and salvo may refer to a replaced object; the steps below rely on
    // the values copied earlier.
    gvo_Objeto = std::move(c);
    // Judicial unions get neither a case in the Livro de Feitos nor charges.
    if (uniaoJudicial)
        return;
    if (inclusao) {
        RegistraFeito();
        LancaCobrancas();
    } else if ((tipoSalvo == QLatin1String("C") || tipoSalvo == QLatin1String("R")) && tipoSalvo != m_TipoAntes) {
        // Reached only when an edit changes the type to C or R: going from R to C on process 120
        // sets TIPO to 'CC' where PROCESSO = 120. A change to U leaves the case as it was.
        TModel::InicializaScript();
        TModel::AdicionaScript(QStringLiteral("UPDATE FEITO SET TIPO = ") + QuotedStr(TipoFeito(tipoSalvo)) +
                               QStringLiteral(" WHERE PROCESSO = ") + QString::number(processo) + QLatin1Char(';'));
        if (TModel::GravaScriptNoBanco())
            ExibeMensagem(0, QStringLiteral("Tipo de Casamento alterado no Livro de Feitos"), MSG_INFORMACAO);
    }
}

// The operation is ignored: new and edited rows are both reloaded by their process key.
bool TFrmProcessoCasamento::CarregaConsultaDoRegistro(TOperacao)
{
    return FormRegistroCivil::RecarregaGradePorChave(*this, TCasamentoCTR::Especie(), Casamento().PROCESSO);
}
