/*
 * Holds the saving rules and the query of an agenda entry. PodeGravar is the gate for each
 * operation: it prepares CAPTION and the lists of empty columns for insertion and change, and
 * compares the entry's owner with the logged user for change and deletion. The lists describe the
 * fields as they stand at that moment, so a field altered afterwards is not reflected in them.
 */
#include "shell/principal/Agenda_cxCTR.h"

#include "core/base/Texto.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"

int TAgenda_cxCTR::RetornaIDUserLogado()
{
    return TUsuarioLogado::UCIdUser;
}

// Sorts the empty columns into two lists: those that may be null and those that may not. For
// integers 0 counts as empty, so a REMINDERMINUTESBEFORESTART of 0 is listed just like one never
// filled.
void TAgenda_cxCTR::PreencheListasNulos()
{
    // Rebuilt on each call; otherwise a second save of the same object would repeat names and
    // still list columns filled since.
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    const std::pair<const char*, bool> opcionais[] = {
        {"START_AGE", START_AGE.Vazia()},
        {"FINISH", FINISH.Vazia()},
        {"STATE", STATE == 0},
        {"ACTUALFINISH", ACTUALFINISH == 0},
        {"ACTUALSTART", ACTUALSTART == 0},
        {"EVENTTYPE", EVENTTYPE == 0},
        {"LABELCOLOR", LABELCOLOR == 0},
        {"LOCATION", LOCATION.isEmpty()},
        {"MENSAGEM", MENSAGEM.isEmpty()},
        {"OPTIONS", OPTIONS == 0},
        {"RECURRENCEINDEX", RECURRENCEINDEX == 0},
        {"RECURRENCEINFO", RECURRENCEINFO.isEmpty()},
        {"REMINDERDATE", REMINDERDATE.Vazia()},
        {"REMINDERMINUTESBEFORESTART", REMINDERMINUTESBEFORESTART == 0},
        {"REMINDERRESOURCESDATA", REMINDERRESOURCESDATA.isEmpty()},
        {"TASKCOMPLETEFIELD", TASKCOMPLETEFIELD == 0},
        {"TASKINDEXFIELD", TASKINDEXFIELD == 0},
        {"TASKLINKSFIELD", TASKLINKSFIELD.isEmpty()},
        {"TASKSTATUSFIELD", TASKSTATUSFIELD == 0},
        {"PARENTID", PARENTID == 0},
    };
    for (const auto& [coluna, vazio] : opcionais)
        if (vazio)
            LISTA_NULOS << QString::fromLatin1(coluna);
    // The same three columns the header declares with PodeSerNulo = false. They are only recorded
    // here: PodeGravar does not refuse because of them.
    const std::pair<const char*, bool> obrigatorios[] = {
        {"ID", ID == 0}, {"RESOURCEID", RESOURCEID == 0}, {"CAPTION", CAPTION.isEmpty()}};
    for (const auto& [coluna, vazio] : obrigatorios)
        if (vazio)
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
}

bool TAgenda_cxCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_INSERIR) {
        // Done before the lists are built, so the test for an empty CAPTION sees the text that
        // will be saved.
        CAPTION = Apara(CAPTION);
        PreencheListasNulos();
        return true;
    }
    if (p_Operacao == OP_ALTERAR) {
        CAPTION = Apara(CAPTION);
        // Both numbers come from this object, so UCIDUSER_LOGADO must be filled beforehand. With
        // RESOURCEID 7 and UCIDUSER_LOGADO 9 the user gets the message and the change is refused.
        if (!ValidaUser_Profile(RESOURCEID, UCIDUSER_LOGADO)) {
            ExibeMensagem(MSG_NAO_PODE_MODIFICAR,
                          QStringLiteral("Esta mensagem foi criada por outro usuário.\r\nVocê não pode modificá-la."),
                          MSG_INFORMACAO);
            return false;
        }
        // The update writes every column: empty ones go as NULL, as on insertion.
        PreencheListasNulos();
        return true;
    }
    if (p_Operacao == OP_EXCLUIR) {
        if (!ValidaUser_Profile(RESOURCEID, UCIDUSER_LOGADO)) {
            ExibeMensagem(MSG_NAO_PODE_EXCLUIR,
                          QStringLiteral("Esta mensagem foi criada por outro usuário.\r\nVocê não pode excluí-la."),
                          MSG_INFORMACAO);
            return false;
        }
        return true;
    }
    // An operation other than these three passes unchecked.
    return true;
}

void TAgenda_cxCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                          QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                          QString& p_FiltroInativo)
{
    p_Select = QStringLiteral(
        "SELECT ID, RESOURCEID, PARENTID, CAPTION, START_AGE, FINISH, STATE, ACTUALFINISH, ACTUALSTART, EVENTTYPE, "
        "LABELCOLOR, LOCATION, MENSAGEM, OPTIONS, RECURRENCEINDEX, RECURRENCEINFO, REMINDERDATE, "
        "REMINDERMINUTESBEFORESTART, REMINDERRESOURCESDATA, TASKCOMPLETEFIELD, TASKINDEXFIELD, TASKLINKSFIELD, "
        "TASKSTATUSFIELD");
    p_From = QStringLiteral("FROM AGENDA_CX");
    p_WhereFixo.clear();
    // ID is the key and is never null, so this starting filter matches no row: the query opens
    // empty until another filter replaces it.
    p_WhereFiltro = QStringLiteral("WHERE ID IS NULL");
    p_Order = QStringLiteral("ORDER BY START_AGE");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}
