// The save, the cancel and the close question of the register forms.
#include "core/data/Model.h"
#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "core/widgets/BotaoNavegacao.h"
#include "core/widgets/Janelas.h"
#include "shell/cadastro/FrmCadastro.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_DateEdit.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include <exception>

namespace {

constexpr int ID_QUORVANTE = 999999998;

// The first date edit of the data page whose text is no date (31/02, a date
// half typed): read as the empty date it would erase what is stored.
TQZ_DateEdit* DataInvalida(QScrollArea* p_Pagina)
{
    if (!p_Pagina || !p_Pagina->widget())
        return nullptr;
    for (TQZ_DateEdit* e : p_Pagina->widget()->findChildren<TQZ_DateEdit*>())
        if (const QString t = e->Texto().trimmed(); !t.isEmpty() && t != QLatin1String("/  /") && e->Data().Vazia())
            return e;
    return nullptr;
}

}  // namespace

const char* EAbortaSilencioso::what() const noexcept { return "Operation aborted"; }

void TFrmCadastro::ActnGravarExecute(QObject*)
{
    // Disabled for the whole handler: a second F10 cannot start a second save.
    ActnGravar->setEnabled(false);
    struct THabilita {
        QAction* a;
        ~THabilita() { a->setEnabled(true); }
    } habilita{ActnGravar};
    gv_AbortarGravar = false;
    LimpaBufferTeclado();

    if (TUsuarioLogado::UCIdUser == ID_QUORVANTE && Tag(this) < 800) {
        ExibeMensagem(0, QStringLiteral("Usuário QUORVANTE não pode efetuar esta operação."), MSG_INFORMACAO,
                      QString(), QString(), 5000);
        return;
    }
    // The control being edited runs its exit handling before the screen is read.
    if (LblEdtCodigo->isVisible() && LblEdtCodigo->isEnabled() && LblEdtCodigo->focusPolicy() != Qt::NoFocus)
        LblEdtCodigo->setFocus();
    else if (QWidget* focado = focusWidget())
        focado->clearFocus();
    if (gv_AbortarGravar)
        return;

    if (TQZ_DateEdit* data = DataInvalida(ScrlBxFundoTela)) {
        ExibeMensagem(0, QStringLiteral("Data inválida."), MSG_ERRO);
        if (data->isVisible() && data->isEnabled())
            data->setFocus();
        return;
    }

    TModel::InicializaScript();
    try {
        Tela_Para_Controller();
    } catch (const EAbortaSilencioso&) {
        return;
    } catch (const std::exception& erro) {
        ExibeMensagem(0, QString::fromUtf8(erro.what()), MSG_ERRO);
        return;
    }

    bool gravou = GeraScriptPrincipal(gvo_Objeto.get(), gvo_CopiaObjeto.get()) && GeraScriptAuxiliar();
    if (gravou) {
        if (!GeraLogTabela(gvo_Objeto.get(), gvo_CopiaObjeto.get()))
            gravou = false;
        else
            gravou = TModel::GravaScriptNoBanco();
    }
    if (!gravou) {
        // Nothing of this attempt may travel with the next one.
        TModel::InicializaScript();
        return;
    }

    const TOperacao operacao = go_Operacao;
    go_Operacao = opConsulta;
    AtualizaLblEdtCodigo();
    ExibeMensagem(15, QStringLiteral("Dados gravados com sucesso!"), MSG_INFORMACAO, QString(), QString(), 5000);

    std::exception_ptr erroDepois;
    try {
        ExecutaMetodoAposGravar(operacao);
        LimpaCamposTela(ScrlBxFundoTela);
    } catch (...) {
        erroDepois = std::current_exception();
    }
    ExibePagina(peGrid, nullptr);
    if (!CarregaConsultaDoRegistro(operacao) && CDSConsulta().Ativo() && !CDSConsulta().Vazio()) {
        try {
            CarregaConsulta(true, QString());
        } catch (const std::exception&) {
            // Message 58 has told the user; the record is saved.
        }
    }
    if (erroDepois)
        std::rethrow_exception(erroDepois);
}

bool TFrmCadastro::GeraScriptPrincipal(TModel* pObjeto, TModel* p_CopiaObjeto)
{
    if (!pObjeto)
        return go_Operacao == opEspecial;
    switch (go_Operacao) {
    case opInclusao:
        return TModel::Inserir(*pObjeto, false);
    case opEdicao:
        return TModel::Atualizar(*pObjeto, gv_AtualizarSomenteCamposModificados ? p_CopiaObjeto : nullptr, false);
    case opEspecial:
        return true;
    case opConsulta:
        break;
    }
    return false;
}

bool TFrmCadastro::GeraLogTabela(TModel* p_Objeto, TModel* p_CopiaObjeto)
{
    if (TUsuarioLogado::UCIdUser < ID_QUORVANTE) {
        const QString operacao = go_Operacao == opInclusao  ? QStringLiteral("INCLUSÃO")
                                 : go_Operacao == opEdicao ? QStringLiteral("ALTERAÇÃO")
                                                           : QString();
        if (!operacao.isEmpty() && p_Objeto) {
            IAuditoriaCadastro* auditoria = AuditoriaCadastro();
            // Every save by a user of the office leaves its audit row, or none is made.
            if (!auditoria) {
                ExibeMensagem(0, QStringLiteral("Auditoria não disponível: os dados não foram gravados."), MSG_ERRO);
                return false;
            }
            if (!auditoria->GeraLogTabela(*p_Objeto, p_CopiaObjeto, operacao,
                                          QString::fromLatin1(metaObject()->className()), LblTitulo->text()))
                return false;
        }
    }
    return GeraLogTabela_Auxiliar();
}

bool TFrmCadastro::GeraLogTabela_Auxiliar() { return true; }

void TFrmCadastro::ActnCancelarExecute(QObject*)
{
    const int resposta =
        go_Operacao == opInclusao
            ? ExibeMensagem(13, QStringLiteral("Você deseja desistir da inclusão dos dados?"), MSG_PERGUNTA | MSG_SIM_NAO)
            : ExibeMensagem(14, gv_MensagemCacelarEdicao, MSG_PERGUNTA | MSG_SIM_NAO);
    if (resposta != RESP_SIM)
        return;
    go_Operacao = opConsulta;
    try {
        LimpaCamposTela(ScrlBxFundoTela);
    } catch (...) {
        // The search page comes back even when a control cannot be cleared.
    }
    ExibePagina(peGrid, nullptr);
}

bool TFrmCadastro::FormCloseQuery(QObject*)
{
    return go_Operacao != opInclusao && go_Operacao != opEdicao;
}

void TFrmCadastro::closeEvent(QCloseEvent* e)
{
    if (FormCloseQuery(this))
        e->accept();
    else
        e->ignore();
}
