/*
 * Holds the rules of a birth entry: numbering, dates, documents, duplicates, situation and the
 * copying of screen sections into the object. The form fills an entry section by section through
 * the Para_Classe methods, and PodeGravar then normalises and validates it before setting the null
 * lists. DefineGeneratorFinal settles the key and passes it to the socio-affective parents, which
 * the entry refers to but does not own. Especie describes the birth book to the shared rules in
 * RegrasRegistroCivil, to which numbering, printing and situation changes are delegated. Questions
 * that need the database go through DMClient or a consult, and several of them let the work
 * continue when there is no answer.
 */
#include "birth/nascimento/NascimentoCTR.h"

#include "acts/praticados/ConsultaAtosPraticados.h"
#include "entries/comum/ConsultaRegistro.h"
#include "core/base/ChaveFonetica.h"
#include "core/base/Datas.h"
#include "core/base/Texto.h"
#include "core/data/CursorEspera.h"
#include "core/data/DMClient.h"
#include "core/data/ListasNulos.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"
#include "shell/validadores/ValidacaoDocumentos.h"

// The hour's null flag is the load's to set: a loaded entry with an hour has
// it clear. New entries (NovoRegistro, an empty CarregaObjeto) set it.
TNascimentoCTR::TNascimentoCTR() = default;

// The vector is destroyed after this body, and its unique_ptrs would then delete objects the form
// still owns. Emptying it here first prevents a double free.
TNascimentoCTR::~TNascimentoCTR() { EsvaziaPaisSocioafetivos(); }

// Stores the address in a unique_ptr without taking ownership. The parent must stay alive while it
// is listed, and an element must be released before it is erased or replaced, or the form's object
// is deleted.
void TNascimentoCTR::AdicionaPaiSocioafetivo(TNasc_SocioAfetivoCTR& p_Pai) { Pais_Socioafetivos.emplace_back(&p_Pai); }

void TNascimentoCTR::EsvaziaPaisSocioafetivos()
{
    // The form owns them: let go without freeing.
    for (auto& pai : Pais_Socioafetivos)
        (void)pai.release();
    // The pointers are null by now, so clearing frees nothing but the slots.
    Pais_Socioafetivos.clear();
}

// Gives a separate list of plain pointers; changing that list does not change the entry, and the
// pointers last only as long as the form's objects.
std::vector<TNasc_SocioAfetivoCTR*> TNascimentoCTR::PaisSocioafetivos() const
{
    std::vector<TNasc_SocioAfetivoCTR*> pais;
    for (const auto& pai : Pais_Socioafetivos)
        pais.push_back(pai.get());
    return pais;
}

std::unique_ptr<TNascimentoCTR> TNascimentoCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                              const QString& p_ListaDeCampos)
{
    auto objeto = CarregaPorCodigo<TNascimentoCTR>(p_Codigo, p_Status, p_ListaDeCampos);
    // A code that fails the digits test, such as an empty one, gives a blank entry, so the null
    // flag of the hour is set here by hand.
    if (!SomenteNumeros(Apara(p_Codigo)))
        objeto->HORANASC_IS_NULL = true;
    // Works on the field itself through a reference. A number stored as "30-12345678-9" becomes
    // "30123456789", the same bare form ValidaDadosNascimento produces before a save.
    QString& dnv = objeto->REG_NASC_VIVO;
    dnv.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    return objeto;
}

bool TNascimentoCTR::PodeGravar(const QString& p_Operacao)
{
    // A delete needs neither valid fields nor null lists, so an old entry that would fail today's
    // checks can still pass this point.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    if (!ValidaDadosNascimento())
        return false;
    // Comes after validation because that step still fills, clears and recalculates fields.
    DefineListasNulos();
    return true;
}

const TEspecieRegistro& TNascimentoCTR::Especie()
{
    // Built once, on the first call, and then shared by reference. The lambdas stored in it run
    // later, when a rule calls them, so they must not capture locals of this initialiser.
    static const TEspecieRegistro especie = [] {
        TEspecieRegistro e;
        e.Tabela = QStringLiteral("NASCIMENTO");
        e.ColunaChave = QStringLiteral("CODNASCIMENTO");
        e.Apelido = QStringLiteral("N");
        e.ColunaLivro = QStringLiteral("LIVRONASCIMENTO");
        e.ColunaFolha = QStringLiteral("FOLHANASCIMENTO");
        e.ColunaTermo = QStringLiteral("ORDEMNASCIMENTO");
        e.ColunasNome = {QStringLiteral("NOME")};
        e.DigitoLivro = 1;
        e.Sequencia = QStringLiteral("NASCIMENTO");
        // Joins locality, book and term into one key: locality 3, book 12, term 450 gives
        // "3/12/450". The slashes keep book 1, term 23 apart from book 12, term 3. The leaf is not
        // part of the key.
        e.ChaveNumeracao = [](int p_CodLocalidade, int p_Livro, int p_Termo) {
            return QStringLiteral("%1/%2/%3").arg(p_CodLocalidade).arg(p_Livro).arg(p_Termo);
        };
        e.NomeRegistro = QStringLiteral("NASCIMENTO");
        // The word has no accent, so both forms of the name are the same.
        e.NomeRegistroAcentuado = e.NomeRegistro;
        e.NivelSituacao = 14;
        e.NivelImpressao = 37;
        e.NivelNumeracaoManual = 9;
        e.NivelAlteracao = 4;
        e.LinhaAlteracao = QStringLiteral("/IALTERAÇÃO DE REGISTRO DE NASCIMENTO DIGITADO ANTERIOR A DATA ATUAL");
        e.AlteracaoAntesDaNumeracao = true;
        e.GrupoAtos = TGrupoAtos::Nascimento;
        e.CodigoAtoRegistro = 216;
        e.TipoLivro = QStringLiteral("NASCIMENTO");
        e.TabelaAto = tbrNASCIMENTO;
        e.GrupoGED = 1;
        e.PrefixoArquivoGED = QStringLiteral("L");
        e.Averbacoes = AVERBACOES_NASCIMENTO;
        e.ClasseAverbacao = QStringLiteral("TFrmAverbaNascimento");
        e.AcaoAverbacao = QStringLiteral("ActnAverbaNascimento");
        e.ClasseSituacao = QStringLiteral("TFrmSituacaoRegNascimento");
        e.TituloSituacao = QStringLiteral("Situação do Registro - Nascimento");
        e.GrupoDadosSituacao = QStringLiteral(" Dados do Nascimento");
        e.ColunasSituacao = QStringLiteral("CODNASCIMENTO, LIVRONASCIMENTO, FOLHANASCIMENTO, FRENTEVERSO, "
                                           "ORDEMNASCIMENTO, NOME, SITUACAOREGISTRO, MOTIVOCANCELADO");
        e.Formulario = QStringLiteral("FrmRegistroNascimento");
        e.TextoTipo = QStringLiteral("Registro de Nascimento");
        // The leaf limit and the front/back setting are read from TCartorio at each call, not when
        // the description is built, so a later change of the settings takes effect.
        e.ProximaNumeracao = [](int p_CodLocalidade, int& p_Livro, int& p_Folha, int& p_Termo, QString& p_FV) {
            ProximaNumeracaoNascimento(p_CodLocalidade, TCartorio::FolhasOuPadrao(TCartorio::FolhasNascimento),
                                       TCartorio::FVNascimento, p_Livro, p_Folha, p_Termo, p_FV);
        };
        // Without a client the result is false, so a situation that could not be sent is not
        // reported as saved.
        e.GravaSituacao = [](int p_Codigo, const QString& p_Situacao, const QString& p_Motivo,
                             const QString& p_ScriptJunto) {
            TDMClient* cliente = DMClient();
            return cliente && cliente->DefineSituacaoRegistroNascimento(p_Codigo, p_Situacao, p_Motivo, p_ScriptJunto);
        };
        return e;
    }();
    return especie;
}

void TNascimentoCTR::ProximaNumeracaoNascimento(int p_CodLocalidade, int p_NumMaximoFolhas,
                                                const QString& p_ControlaFV, int& p_Livro, int& p_Folha,
                                                int& p_Termo, QString& p_FV)
{
    // The outputs get their defaults before the client is asked. With no client the caller
    // receives 0, 0, 0 and "X" instead of whatever its variables held.
    p_Livro = 0;
    p_Folha = 0;
    p_Termo = 0;
    p_FV = QStringLiteral("X");
    if (TDMClient* cliente = DMClient())
        cliente->ProximoLivroFolhaNascimento(p_CodLocalidade, p_NumMaximoFolhas, p_ControlaFV, p_Livro, p_Folha,
                                             p_Termo, p_FV);
}

// Builds an entry with the defaults of the form. The key is a preview, and the numbering is asked
// for last because it depends on the locality set earlier.
std::unique_ptr<TNascimentoCTR> TNascimentoCTR::NovoRegistro()
{
    auto o = std::make_unique<TNascimentoCTR>();
    // Reads the generator with step 0 and adds 1, so a value of 900 shows key 901 while the
    // generator stays at 900.
    o->CODNASCIMENTO = int(RetornaGenerator(*o, 0) + 1);
    // Takes the day from the server and not from the workstation, and drops the time. One reading
    // serves both dates, so they cannot differ around midnight.
    const TDateTime hoje = TDateTime::DeData(DataServidor::Valor().Data());
    o->DATADIGITADO = hoje;
    o->DATAREGISTRO = hoje;
    o->CODESCREVENTE = TCartorio::CodEscreventePadrao;
    o->CODLOCALIDADE = TCartorio::CodLocalidade;
    o->TIPOREGISTRO = QStringLiteral("R");
    o->SITUACAOREGISTRO = QStringLiteral("A");
    // "A" switches on the stricter checks in ValidaDadosNascimento.
    o->TIPOINCLUSAO = QStringLiteral("A");
    o->FRENTEVERSO = QStringLiteral("X");
    o->GEMEO = QStringLiteral("N");
    // A count of 1 goes with GEMEO "N"; if the user marks twins, this must be raised or the save
    // is refused.
    o->TIPOGRAVIDEZ = 1;
    o->SEXO = QStringLiteral("M");
    o->LOCALNASCIMENTO = QStringLiteral("1");
    o->AUTORIZADO = QStringLiteral("N");
    o->ESTADOCIVILPAI = QStringLiteral("0");
    o->ESTADOCIVILMAE = QStringLiteral("0");
    o->ADOCAO = QStringLiteral("N");
    o->AGUARDARASSINATURAPAI = QStringLiteral("N");
    o->INDIGENA = QStringLiteral("N");
    o->NUMERACAOMANUAL = false;
    o->DIGITACAO_ACERVO = false;
    o->HORANASC = TDateTime();
    // Set together with the empty hour, since the constructor leaves this flag alone.
    o->HORANASC_IS_NULL = true;
    o->GRUPO_SANG = QStringLiteral("NI");
    o->ALTERADO_SIRC = QStringLiteral("N");
    // Writes book, leaf, term and front/back through references, so the "X" set above is only a
    // starting value. CODLOCALIDADE must be filled before this call.
    RegrasRegistroCivil::ProximaNumeracaoNovoRegistro(Especie(), o->CODLOCALIDADE, o->LIVRONASCIMENTO,
                                                      o->FOLHANASCIMENTO, o->ORDEMNASCIMENTO, o->FRENTEVERSO);
    return o;
}

bool TNascimentoCTR::NumeracaoLivroFolhaTermoValida(int p_Livro, int p_Folha, int p_Termo, int p_CodLocalidade)
{
    return RegrasRegistroCivil::NumeracaoLivroFolhaTermoValida(Especie(), p_Livro, p_Folha, p_Termo, p_CodLocalidade);
}

namespace {

// A date message of the birth's date rules (information icon).
bool Recusa(const char* p_Texto)
{
    ExibeMensagem(0, QString::fromUtf8(p_Texto), MSG_INFORMACAO);
    return false;
}

// Turns an empty date into an invalid QDate, which the callers test with isValid. The time is
// dropped, so a birth at 15:00 today does not count as later than today.
QDate Dia(TDateTime p_Data) { return p_Data.Vazia() ? QDate() : p_Data.Data(); }

}  // namespace

// Tells whether the birth date can stand, showing one message if not. It must not be after the
// server's day nor after the registration day; the same day is accepted.
bool TNascimentoCTR::DataNascimentoValida(TDateTime p_DataNascimento, TDateTime p_DataRegistro)
{
    const QDate nascimento = Dia(p_DataNascimento), registro = Dia(p_DataRegistro);
    // A missing date passes: this rule judges only a date that was given.
    if (!nascimento.isValid())
        return true;
    if (nascimento > DataServidor::Valor().Data())
        return Recusa("ATENÇÃO!\r\nData informada maior que a data atual.");
    // A birth on 10 May with registration on 9 May is refused; with registration on 10 May it
    // passes. An empty registration date skips the comparison.
    if (registro.isValid() && nascimento > registro)
        return Recusa("Data de Registro anterior a Data de Nascimento.");
    return true;
}

// The counterpart for the registration field, so that either date can be checked when it is
// edited. When it runs after DataNascimentoValida has passed, only the future date test can still
// fail, because the order of the two dates is already proven.
bool TNascimentoCTR::DataRegistroValida(TDateTime p_DataNascimento, TDateTime p_DataRegistro)
{
    const QDate nascimento = Dia(p_DataNascimento), registro = Dia(p_DataRegistro);
    if (!registro.isValid())
        return true;
    if (registro > DataServidor::Valor().Data())
        return Recusa("ATENÇÃO!\r\nData informada maior que a data atual.");
    if (nascimento.isValid() && nascimento > registro)
        return Recusa("Data de Registro anterior a Data de Nascimento.");
    return true;
}

// Returns true when the entry must not be saved, that is, when matches exist and the user does not
// agree to one more. Call it where a question box is acceptable.
bool TNascimentoCTR::NomeMaeRepetido(int p_CodNascimento, const QString& p_Nome, const QString& p_NomeMae)
{
    // QuotedStr wraps both names as SQL literals, so an apostrophe in a name does not end the text
    // early.
    auto cds = TConsultaRegistro::Abre(QStringLiteral("SELECT TOTAL FROM SP_NASC_MAEREPETIDO(") +
                                       QuotedStr(Apara(p_Nome)) + QStringLiteral(", ") + QuotedStr(Apara(p_NomeMae)) +
                                       QStringLiteral(", ") + QString::number(p_CodNascimento) + QLatin1Char(')'));
    // A consult that fails or brings no row counts as no repetition, so it does not hold up the
    // save.
    if (!cds || cds->Vazio())
        return false;
    const int total = TConsultaRegistro::Inteiro(*cds, "TOTAL");
    if (total <= 0)
        return false;
    // An answer other than yes, including a closed box, counts as repeated and stops the save.
    return ExibeMensagem(0,
                         QStringLiteral("ATENÇÃO!\r\nForam localizados ") + QString::number(total) +
                             QStringLiteral(" registro(s)") + QStringLiteral("\r\n") +
                             QStringLiteral("com o mesmo nome do registrando e mesmo nome da mãe.") +
                             QStringLiteral("\r\n") + QStringLiteral("Deseja incluir mais este registro também?"),
                         MSG_PERGUNTA | MSG_SIM_NAO) != RESP_SIM;
}

// Normalises the fields in place, then checks them in order and stops at the first refusal, after
// its message. Fields changed before that point stay changed. The trimming comes first because the
// later tests for empty text rely on it.
bool TNascimentoCTR::ValidaDadosNascimento()
{
    // Names also lose repeated inner spaces: "  ANA   DA  SILVA " becomes "ANA DA SILVA". The
    // phonetic key is built from the cleaned name.
    for (QString* t : {&NOME, &NOMEPAI, &NOMEMAE, &AVOPATERNO, &AVOMATERNO, &AVOPATERNA, &AVOMATERNA})
        *t = RemoveEspacosDuplos(Apara(*t));
    // Professions are stored in lower case, whatever way they were typed.
    for (QString* t : {&PROFISSAOPAI, &PROFISSAOMAE, &PROFISSAOTEST1, &PROFISSAOTEST2})
        *t = Apara(*t).toLower();
    // The screen may deliver the number with punctuation, so it is reduced to the bare form before
    // ValidaDNV sees it.
    REG_NASC_VIVO = Apara(REG_NASC_VIVO).remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    for (QString* t :
         {&DOC_PAI,        &DOC_MAE,         &ENDERECO,        &NUMEROPREDIO,     &BAIRRO,          &CEP,
          &TELEFONEMAE,    &ENDERECO_PAI,    &NUMEROPREDIO_PAI, &BAIRRO_PAI,      &CEP_PAI,         &TELEFONEPAI,
          &DECLARANTE,     &TESTEMUNHA1,     &RGTESTEMUNHA1,   &ENDERECOTEST1,    &TESTEMUNHA2,     &RGTESTEMUNHA2,
          &ENDERECOTEST2,  &NOMEJUIZ,        &NUM_AUTOS,       &VARALOCALIDADE,   &MOTIVOCANCELADO, &DADOSTEST1,
          &DADOSTEST2,     &MATRICULA,       &RANI_LIVRO,      &RANI_FOLHA,       &CPF_REGISTRADO,  &PAI_RG_NUMERO,
          &PAI_RG_ORGAO,   &PAI_RG_SIGLA,    &PAI_RG_UF,       &PAI_CPF,          &MAE_RG_NUMERO,   &MAE_RG_ORGAO,
          &MAE_RG_SIGLA,   &MAE_RG_UF,       &MAE_CPF,         &RG_NUMERO,        &RG_ORGAOEMISSOR, &RG_SIGLAORGAO,
          &RG_UF,          &PIS_PASEP,       &PASSAPORTE,      &CARTAO_SUS,       &TITULOELEITORAL, &TITULOELEIT_ZONA,
          &TITULOELEIT_SECAO, &GRUPO_SANG,   &EMAIL,           &CNH,              &DDD_FONEPAI,     &DDD_FONEMAE,
          &ALTERADO_SIRC})
        *t = Apara(*t);
    // Recalculated at each save so that it follows every change of NOME; it has to come after the
    // spaces are cleaned.
    NOME_FONETICO = ChaveFonetica(NOME);

    // The four numbering messages, every one that applies.
    if (!RegrasRegistroCivil::ValidaNumeracao(LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO, FRENTEVERSO))
        return false;

    // Many checks below apply only to inclusion type "A". The numbering, the twins rule and the
    // clearing of dependent fields apply to the other types as well.
    const bool automatica = TIPOINCLUSAO == QLatin1String("A");
    // Shows the warning and returns false, so a refusal can be written as a single return.
    auto aviso = [](const char* p_Texto) {
        ExibeMensagem(0, QString::fromUtf8(p_Texto), MSG_AVISO);
        return false;
    };
    // The second check runs only if the first passed, so the user sees at most one date message.
    if (automatica && !(DataNascimentoValida(DATANASC, DATAREGISTRO) && DataRegistroValida(DATANASC, DATAREGISTRO)))
        return false;
    // With twins marked, the initial count of 1 is refused and 2 is the smallest accepted. The
    // rule holds for every inclusion type.
    if (GEMEO == QLatin1String("S") && TIPOGRAVIDEZ <= 1)
        return aviso("Quantidade de gêmeos inválida,\r\ndeve ser maior que 1.");
    // An empty CPF is accepted; a filled one must pass the check.
    if (automatica && !CPF_REGISTRADO.isEmpty() && !ValidaCPF(CPF_REGISTRADO, true))
        return false;
    if (automatica && CODNASCIMENTO == -1 && NomeMaeRepetido(CODNASCIMENTO, NOME, NOMEMAE))
        return false;
    // The age is taken at the child's birth, not today: a father born on 10 May 1990 is 30 for a
    // birth on 10 May 2020. A typed age survives only when his birth date is empty.
    if (!DATANASC_PAI.Vazia())
        IDADEPAI = CalculaIdade(DATANASC_PAI, DATANASC).toInt();
    // Same rule as for the father, again measured against DATANASC.
    if (!DATANASC_MAE.Vazia())
        IDADEMAE = CalculaIdade(DATANASC_MAE, DATANASC).toInt();
    // The father is checked before the mother, so with both numbers wrong only his message
    // appears.
    if (automatica && !ValidaRG(PAI_RG_NUMERO, PAI_RG_SIGLA, PAI_RG_UF, true, false))
        return aviso("Número do RG do Pai é inválido ou incompleto, por favor verifique.");
    if (automatica && !ValidaRG(MAE_RG_NUMERO, MAE_RG_SIGLA, MAE_RG_UF, true, false))
        return aviso("Número do RG da Mãe é inválido ou incompleto, por favor verifique.");
    // The judge's name acts as the switch for the whole court order. If it is empty, the case
    // number, court, date and note are discarded, and an adoption marked "S" is saved as "N".
    if (NOMEJUIZ.isEmpty()) {
        NUM_AUTOS.clear();
        VARALOCALIDADE.clear();
        DATAMANDADO = TDateTime();
        ANOTACAOMANDADO.clear();
        ADOCAO = QStringLiteral("N");
    }
    // Anything but "S", an empty value included, is normalised to "N", and the ethnicity codes and
    // RANI data go with it so that none remain from an earlier choice.
    if (INDIGENA != QLatin1String("S")) {
        INDIGENA = QStringLiteral("N");
        COD_ETNIA = COD_ETNIA_PAI = COD_ETNIA_MAE = COD_PIN = RANI_TERMO = 0;
        DATA_RANI = TDateTime();
        RANI_LIVRO.clear();
        RANI_FOLHA.clear();
    }
    if (automatica) {
        // The check gets a copy, so it cannot alter the number that will be saved.
        QString dnv = REG_NASC_VIVO;
        // A wrong number is a question, not a refusal. The first button stands for yes and lets
        // the save go on; another answer cancels it.
        if (!ValidaDNV(dnv, false) &&
            ExibeMensagem(0, QStringLiteral("Número da Declaração de Nascido Vivo incorreto."),
                          MSG_PERGUNTA | MSG_SIM_NAO, QString(), QString(), 0,
                          {QStringLiteral("Gravar assim mesmo"), QStringLiteral("Cancelar")}) != RESP_SIM)
            return false;
        // The rule works in one direction: a date without a number is refused, a number without a
        // date passes.
        if (!RG_EXPEDICAO.Vazia() && RG_NUMERO.isEmpty())
            return aviso("Informada a data de expedição do RG mas não informado o Nº do RG.");
        if (!PIS_NIT_EXPEDICAO.Vazia() && PIS_PASEP.isEmpty())
            return aviso("Informada a data de expedição do PIS/NIS mas não informado o Nº do PIS/NIS.");
        // Counts how many of the three passport parts are filled. None or all three pass; a number
        // with an issue date but no expiry gives 2 and is refused.
        const int passaporte = int(!PASSAPORTE.isEmpty()) + int(!PASSAPORTE_EXPEDICAO.Vazia()) +
                               int(!PASSAPORTE_VALIDADE.Vazia());
        if (passaporte == 1 || passaporte == 2)
            return aviso("Dados do Passaporte estão incompletos, por favor verifique.");
        // A count of 3 guarantees that both dates are filled before they are read. The expiry must
        // be later than the issue, so equal days are refused.
        if (passaporte == 3 && PASSAPORTE_EXPEDICAO.Data() >= PASSAPORTE_VALIDADE.Data())
            return aviso("Datas do Passaporte estão incorretas, por favor verifique.");
        // The voter card follows the same all or nothing rule over section, number and zone. The
        // city of the card is not counted.
        const int titulo = int(!TITULOELEIT_SECAO.isEmpty()) + int(!TITULOELEITORAL.isEmpty()) +
                           int(!TITULOELEIT_ZONA.isEmpty());
        if (titulo == 1 || titulo == 2)
            return aviso("Dados do Título de Eleitor estão incompletos, por favor verifique.");
    }
    // CODNATURALIDADE is in the required list, so a missing one takes the birth city: 0 with
    // CODCIDADE_3 at 120 is saved as 120.
    if (CODNATURALIDADE == 0)
        CODNATURALIDADE = CODCIDADE_3;
    // The number is checked only for type "A", but without a number the two dates are cleared for
    // every type.
    if (!CNH.isEmpty()) {
        if (automatica && !ValidaCNH(CNH, true))
            return false;
    } else {
        CNH_EXPEDICAO = TDateTime();
        CNH_VALIDADE = TDateTime();
    }
    // SIRC holds the current version only of an entry saved unchanged since it was sent.
    if (ENVIADO_SIRC.Vazia()) {
        // An entry that was not sent yet has nothing to differ from.
        ALTERADO_SIRC = QStringLiteral("N");
    } else {
        // Without an earlier copy, or with a copy of another type, the cast gives null and the
        // entry counts as changed. This block stays last so that the comparison sees the final
        // field values.
        const auto* copia = dynamic_cast<const TNascimentoCTR*>(CopiaAntiga());
        const bool igual = copia && ObjetosIguais(*this, *copia);
        // An unchanged entry whose copy holds "S" keeps "S"; a changed one gets "N". A copy
        // already at "N" stays "N" even when nothing changed. The test of igual comes first and
        // guards the use of copia.
        ALTERADO_SIRC = igual && copia->ALTERADO_SIRC != QLatin1String("N") ? QStringLiteral("S") : QStringLiteral("N");
    }
    return true;
}

bool TNascimentoCTR::RegistroDuplicado(int p_Livro, int p_Folha, int p_Termo, int p_CodLocalidade,
                                       const QString& p_FrenteVerso, const QString& p_MsgPergunta)
{
    return RegrasRegistroCivil::RegistroDuplicado(Especie(), p_Livro, p_Folha, p_Termo, p_CodLocalidade,
                                                  p_FrenteVerso, p_MsgPergunta);
}

// Returns true after telling the user which entry already holds the number. An empty number, or no
// client to ask, gives false.
bool TNascimentoCTR::DNV_JaLancada(const QString& p_DNV, int p_CodNascimento)
{
    const QString dnv = Apara(p_DNV);
    if (dnv.isEmpty())
        return false;
    TDMClient* cliente = DMClient();
    QString nome, mae;
    if (!cliente || !cliente->DNV_JaLancada(dnv, p_CodNascimento, nome, mae))
        return false;
    ExibeMensagem(0, QStringLiteral("Número de DNV já registrado.\r\nNome: ") + nome + QStringLiteral("\r\n") +
                         QStringLiteral("Mãe: ") + mae,
                  MSG_ERRO);
    return true;
}

// Sends the values held by the object, so the new situation and its reason must be set on it
// before the call. Book, leaf and term are passed as text.
bool TNascimentoCTR::DefineSituacaoRegistro(const TNascimentoCTR& p_oNascimento, const QString& p_ScriptJunto)
{
    const TNascimentoCTR& o = p_oNascimento;
    return RegrasRegistroCivil::DefineSituacaoRegistro(
        Especie(), o.CODNASCIMENTO, o.SITUACAOREGISTRO, o.MOTIVOCANCELADO, QString::number(o.LIVRONASCIMENTO),
        QString::number(o.FOLHANASCIMENTO), o.FRENTEVERSO, QString::number(o.ORDEMNASCIMENTO), o.NOME, p_ScriptJunto);
}

bool TNascimentoCTR::PodeImprimirDocumento(const QString& p_SituacaoRegistro, const QString& p_TipoRegistro,
                                           const QString& p_TextoOperacao)
{
    return RegrasRegistroCivil::PodeImprimirDocumento(p_SituacaoRegistro, p_TipoRegistro, p_TextoOperacao);
}

// The shared rule only needs to know whether the document is a certificate; every other document
// type is passed as false.
bool TNascimentoCTR::LiberaImpressaoSupervisor(TTipoDocumentoNascimento p_TipoDocumento, TDateTime p_DataDigitado,
                                               TDateTime p_DataAtual, const QString& p_Livro, const QString& p_Folha,
                                               const QString& p_FV, const QString& p_Termo, const QString& p_Nome)
{
    return RegrasRegistroCivil::LiberaImpressaoSupervisor(Especie(), p_TipoDocumento == tdCertidao, p_DataDigitado,
                                                          p_DataAtual, p_Livro, p_Folha, p_FV, p_Termo, p_Nome);
}

// Returns true when the save may go on: no match, the match is this same entry, or the user
// accepts the duplicate.
bool TNascimentoCTR::ValidarCPFDuplicadoNascimento(const TNascimentoCTR& p_Objeto, const QString& p_CPF)
{
    TDMClient* cliente = DMClient();
    // With no client the CPF cannot be looked up, and the entry is let through.
    if (!cliente)
        return true;
    QString nome;
    const int codigo = cliente->CPFDuplicado(QStringLiteral("NASCIMENTO"), p_CPF, nome);
    // The client gives back the key of the entry that holds the CPF. Editing entry 50 and finding
    // 50 is not a duplicate, so no question is asked.
    if (codigo <= 0 || codigo == p_Objeto.CODNASCIMENTO)
        return true;
    // The second button is the default, so pressing Enter without reading does not accept the
    // duplicate.
    return ExibeMensagem(0,
                         QStringLiteral("Já existe um registro com este CPF.\r\nNome: ") + nome +
                             QStringLiteral("\r\n\r\n") + QStringLiteral("Deseja incluir outro?"),
                         MSG_PERGUNTA | MSG_SIM_NAO, QString(), QString(), 0, QStringList(), MSG_BOTAO_PADRAO_2) ==
           RESP_SIM;
}

// Names the nullable columns first and the required ones second. The call is qualified with ::
// because this method has the same name as the free function and would hide it. NOMEMAE is
// required while NOMEPAI may be null.
void TNascimentoCTR::DefineListasNulos()
{
    ::DefineListasNulos(
        *this,
        {"HORANASC",         "NOMEPAI",          "PROFISSAOPAI",          "PROFISSAOMAE",      "IDADEMAE",
         "IDADEPAI",         "DATANASC_PAI",     "DATANASC_MAE",          "DOC_PAI",           "DOC_MAE",
         "ENDERECO",         "NUMEROPREDIO",     "BAIRRO",                "CEP",               "TELEFONEMAE",
         "ENDERECO_PAI",     "NUMEROPREDIO_PAI", "BAIRRO_PAI",            "CEP_PAI",           "TELEFONEPAI",
         "REG_NASC_VIVO",    "AVOPATERNO",       "AVOMATERNO",            "AVOPATERNA",        "AVOMATERNA",
         "TESTEMUNHA1",      "RGTESTEMUNHA1",    "PROFISSAOTEST1",        "ENDERECOTEST1",     "TESTEMUNHA2",
         "RGTESTEMUNHA2",    "PROFISSAOTEST2",   "ENDERECOTEST2",         "OBSERVACAO",        "OBSCERTIDAO",
         "GEMEO",            "CERT_IMP",         "LOCALNASCIMENTO",       "ASSINAAROGO",       "NOMEJUIZ",
         "NUM_AUTOS",        "DATAMANDADO",      "VARALOCALIDADE",        "ANOTACAOMANDADO",   "ADOCAO",
         "MOTIVOCANCELADO",  "TIPOINCLUSAO",     "CODCIDADE",             "CODCIDADE_1",       "CODCIDADE_2",
         "CODCIDADE_4",      "DADOSTEST1",       "DADOSTEST2",            "AGUARDARASSINATURAPAI", "MATRICULA",
         "ID_MOVIMENTO",     "TIPO_IMPORTACAO",  "COD_ETNIA",             "COD_ETNIA_PAI",     "COD_ETNIA_MAE",
         "DATA_RANI",        "INDIGENA",         "COD_PIN",               "RANI_LIVRO",        "RANI_FOLHA",
         "RANI_TERMO",       "REG_MATERNIDADE",  "NOME_FONETICO",         "CPF_REGISTRADO",    "PAI_RG_NUMERO",
         "PAI_RG_ORGAO",     "PAI_RG_SIGLA",     "PAI_RG_UF",             "PAI_CPF",           "MAE_RG_NUMERO",
         "MAE_RG_ORGAO",     "MAE_RG_SIGLA",     "MAE_RG_UF",             "MAE_CPF",           "RG_NUMERO",
         "RG_ORGAOEMISSOR",  "RG_SIGLAORGAO",    "RG_UF",                 "RG_EXPEDICAO",      "PIS_PASEP",
         "PIS_NIT_EXPEDICAO", "PASSAPORTE",      "PASSAPORTE_EXPEDICAO",  "PASSAPORTE_VALIDADE", "CARTAO_SUS",
         "TITULOELEITORAL",  "TITULOELEIT_ZONA", "TITULOELEIT_SECAO",     "CODCIDADE_TITULO",  "GRUPO_SANG",
         "EMAIL",            "CNH",              "CNH_EXPEDICAO",         "CNH_VALIDADE",      "ENVIADO_SIRC",
         "DDD_FONEPAI",      "DDD_FONEMAE",      "ALTERADO_SIRC"},
        {"DATANASC", "NOMEMAE", "CODNASCIMENTO", "LIVRONASCIMENTO", "FOLHANASCIMENTO", "FRENTEVERSO",
         "ORDEMNASCIMENTO", "DATAREGISTRO", "DATADIGITADO", "NOME", "SEXO", "DECLARANTE", "ESTADOCIVILPAI",
         "ESTADOCIVILMAE", "TIPOGRAVIDEZ", "AUTORIZADO", "SITUACAOREGISTRO", "TIPOREGISTRO", "CODMATERNIDADE",
         "CODCIDADE_3", "CODESCREVENTE", "CODLOCALIDADE", "CODNATURALIDADE"});
}

void TNascimentoCTR::DefineGeneratorFinal()
{
    // A key above zero is kept; otherwise the generator is advanced and its value taken.
    if (CODNASCIMENTO <= 0)
        CODNASCIMENTO = int(RetornaGenerator(*this, 1));
    // Runs after the key is settled, because the parent rows need it as their required link. It
    // writes straight into the form's objects, also for an entry that already had its key.
    for (auto& pai : Pais_Socioafetivos)
        if (pai)
            pai->CODNASCIMENTO = CODNASCIMENTO;
}

// Leaves the decision to the shared rule, which receives the manual numbering flag, the typing
// date and the server's present moment. The operation is not looked at here.
bool TNascimentoCTR::ValidaRegrasNivelSeguranca(const QString&)
{
    return RegrasRegistroCivil::LiberaGravacao(Especie(), NUMERACAOMANUAL, DATADIGITADO, DataServidor::Valor(),
                                               QString::number(LIVRONASCIMENTO), QString::number(FOLHANASCIMENTO),
                                               FRENTEVERSO, QString::number(ORDEMNASCIMENTO), NOME);
}

void TNascimentoCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                           QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                           QString& p_FiltroInativo)
{
    // The column names follow the mapped fields. The CASE keeps the name SITUACAOREGISTRO but
    // returns words: 'C' reads CANCELADO, and any other value, null included, reads ATIVO.
    p_Select = QStringLiteral(
        "SELECT NOME, LIVRONASCIMENTO, FOLHANASCIMENTO, FRENTEVERSO, ORDEMNASCIMENTO, MATRICULA, DATAREGISTRO, SEXO, "
        "DATANASC, HORANASC, REG_NASC_VIVO, CPF_REGISTRADO, DATADIGITADO, GEMEO, TIPOGRAVIDEZ, NOME_FONETICO, NOMEMAE, "
        "AVOMATERNO, AVOMATERNA, PROFISSAOMAE, ESTADOCIVILMAE, DATANASC_MAE, IDADEMAE, DOC_MAE, ENDERECO, "
        "NUMEROPREDIO, BAIRRO, DDD_FONEMAE, TELEFONEMAE, NOMEPAI, AVOPATERNO, AVOPATERNA, PROFISSAOPAI, "
        "ESTADOCIVILPAI, DATANASC_PAI, IDADEPAI, DOC_PAI, ENDERECO_PAI, NUMEROPREDIO_PAI, BAIRRO_PAI, DDD_FONEPAI, "
        "TELEFONEPAI, DECLARANTE, LOCALNASCIMENTO, NOMEJUIZ, NUM_AUTOS, DATAMANDADO, VARALOCALIDADE, ADOCAO, CASE "
        "WHEN SITUACAOREGISTRO = 'C' THEN 'CANCELADO' ELSE 'ATIVO' END AS SITUACAOREGISTRO, MOTIVOCANCELADO, "
        "TIPOREGISTRO, CODLOCALIDADE, INDIGENA, REG_MATERNIDADE, RG_NUMERO, RG_ORGAOEMISSOR, RG_UF, PIS_PASEP, "
        "PASSAPORTE, CARTAO_SUS, TITULOELEITORAL, CODNASCIMENTO, CEP, CEP_PAI, MAE_CPF, PAI_CPF, ENVIADO_SIRC, "
        "ALTERADO_SIRC");
    p_From = QStringLiteral("FROM NASCIMENTO");
    p_WhereFixo.clear();
    // The key is never null, so no row matches and the whole table is not read while this filter
    // stands.
    p_WhereFiltro = QStringLiteral("WHERE CODNASCIMENTO IS NULL");
    p_Order = QStringLiteral("ORDER BY NOME");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

// Copies the general section of the screen into the entry. Like the other section methods it
// neither trims nor validates, since that happens on save, and it returns the result of
// SecaoParaClasse.
bool TNascimentoCTR::Dados_DoRegistro_Para_Classe(
    TNascimentoCTR& p_Objeto, int p_Livro, int p_Folha, int p_Termo, const QString& p_FrenteVerso,
    const QString& p_Matricula, const QString& p_DNV, TDateTime p_DataRegistro, TDateTime p_DataDigitado,
    const QString& p_Declarante, const QString& p_Gemeo, const QString& p_CertImpressa, const QString& p_Autorizado,
    int p_TipoGravidez, const QString& p_LocalNascimento, const QString& p_SituacaoRegistro,
    const QString& p_MotivoCancelado, const QString& p_TipoInclusao, const QString& p_TipoRegistro,
    int p_CocMaternidade, int p_CodEscrevente, const QString& p_AguardeAssinutraPai, const QString& p_TipoImportacao,
    int p_CodLocalidade, const QString& p_Observacao, const QString& p_Operacao)
{
    // The lambda captures by reference, so it has to run before this method returns; the
    // parameters are gone afterwards.
    return SecaoParaClasse([&] {
        TNascimentoCTR& o = p_Objeto;
        o.LIVRONASCIMENTO = p_Livro;
        o.FOLHANASCIMENTO = p_Folha;
        o.ORDEMNASCIMENTO = p_Termo;
        o.FRENTEVERSO = p_FrenteVerso;
        o.MATRICULA = p_Matricula;
        // Taken as typed; the punctuation is removed when the entry is validated.
        o.REG_NASC_VIVO = p_DNV;
        o.DATAREGISTRO = p_DataRegistro;
        o.DATADIGITADO = p_DataDigitado;
        o.DECLARANTE = p_Declarante;
        o.GEMEO = p_Gemeo;
        o.CERT_IMP = p_CertImpressa;
        o.AUTORIZADO = p_Autorizado;
        o.TIPOGRAVIDEZ = p_TipoGravidez;
        o.LOCALNASCIMENTO = p_LocalNascimento;
        o.SITUACAOREGISTRO = p_SituacaoRegistro;
        o.MOTIVOCANCELADO = p_MotivoCancelado;
        // This value decides which checks ValidaDadosNascimento makes, so the section must be
        // copied before PodeGravar is called.
        o.TIPOINCLUSAO = p_TipoInclusao;
        // An entry altered in the system is registered in it.
        o.TIPOREGISTRO = p_Operacao == OP_ALTERAR ? QStringLiteral("R") : p_TipoRegistro;
        o.CODMATERNIDADE = p_CocMaternidade;
        o.CODESCREVENTE = p_CodEscrevente;
        o.AGUARDARASSINATURAPAI = p_AguardeAssinutraPai;
        o.TIPO_IMPORTACAO = p_TipoImportacao;
        o.CODLOCALIDADE = p_CodLocalidade;
        o.OBSERVACAO = p_Observacao;
    });
}

bool TNascimentoCTR::Dados_DoRegistrado_Para_Classe(TNascimentoCTR& p_Objeto, const QString& p_Nome,
                                                    const QString& p_Sexo, TDateTime p_DataNascimento,
                                                    const QString& p_HoraNascimento, int p_CodCidadeNasc,
                                                    int p_CodNaturalidade, const QString& p_CPF_Do_Registrado)
{
    return SecaoParaClasse([&] {
        // The hour first: a refused hour leaves the entry as it was.
        TDateTime hora;
        // HoraDaTela sets this when the screen has no hour; the flag then travels with the value,
        // so an absent hour is not confused with a real one.
        bool semHora = false;
        HoraDaTela(p_HoraNascimento, hora, semHora);
        TNascimentoCTR& o = p_Objeto;
        o.NOME = p_Nome;
        o.SEXO = p_Sexo;
        o.DATANASC = p_DataNascimento;
        o.HORANASC = hora;
        o.HORANASC_SET_NULL = semHora;
        // The city of birth, which also stands in for CODNATURALIDADE at save time when that code
        // is 0.
        o.CODCIDADE_3 = p_CodCidadeNasc;
        o.CODNATURALIDADE = p_CodNaturalidade;
        o.CPF_REGISTRADO = p_CPF_Do_Registrado;
    });
}

// Copies the father's section. His address fields carry the suffix _PAI, while the plain names
// belong to the mother, so the two sections must not be mixed up.
bool TNascimentoCTR::Dados_DoPai_Para_Classe(TNascimentoCTR& p_Objeto, const QString& p_Nome,
                                             const QString& p_Profissao, const QString& p_EstadoCivil,
                                             const QString& p_OutroDoc, const QString& p_Endereco,
                                             const QString& p_NumPredio, const QString& p_Bairro, const QString& p_CEP,
                                             const QString& p_DDD, const QString& p_Telefone,
                                             const QString& p_AvoPaterno, const QString& p_AvoPaterna,
                                             TDateTime p_DataNasc, int p_Idade, int p_CidadeRes, int p_Naturalidade,
                                             const QString& p_PAI_RG_NUMERO, const QString& p_PAI_RG_ORGAO,
                                             const QString& p_PAI_RG_SIGLA, const QString& p_PAI_RG_UF,
                                             const QString& p_PAI_CPF)
{
    return SecaoParaClasse([&] {
        TNascimentoCTR& o = p_Objeto;
        o.NOMEPAI = p_Nome;
        o.PROFISSAOPAI = p_Profissao;
        o.ESTADOCIVILPAI = p_EstadoCivil;
        o.DOC_PAI = p_OutroDoc;
        o.ENDERECO_PAI = p_Endereco;
        o.NUMEROPREDIO_PAI = p_NumPredio;
        o.BAIRRO_PAI = p_Bairro;
        o.CEP_PAI = p_CEP;
        o.DDD_FONEPAI = p_DDD;
        o.TELEFONEPAI = p_Telefone;
        o.AVOPATERNO = p_AvoPaterno;
        o.AVOPATERNA = p_AvoPaterna;
        o.DATANASC_PAI = p_DataNasc;
        // Kept only when the birth date is empty; otherwise the save recalculates the age.
        o.IDADEPAI = p_Idade;
        // The numbered city fields do not show their role: for the father, CODCIDADE_4 is the
        // residence and CODCIDADE_2 the place of origin.
        o.CODCIDADE_4 = p_CidadeRes;
        o.CODCIDADE_2 = p_Naturalidade;
        o.PAI_RG_NUMERO = p_PAI_RG_NUMERO;
        o.PAI_RG_ORGAO = p_PAI_RG_ORGAO;
        o.PAI_RG_SIGLA = p_PAI_RG_SIGLA;
        o.PAI_RG_UF = p_PAI_RG_UF;
        o.PAI_CPF = p_PAI_CPF;
    });
}

bool TNascimentoCTR::Dados_DaMae_Para_Classe(TNascimentoCTR& p_Objeto, const QString& p_Nome,
                                             const QString& p_Profissao, const QString& p_EstadoCivil,
                                             const QString& p_OutroDoc, const QString& p_Endereco,
                                             const QString& p_NumPredio, const QString& p_Bairro, const QString& p_CEP,
                                             const QString& p_DDD, const QString& p_Telefone,
                                             const QString& p_AvoMaterno, const QString& p_AvoMaterna,
                                             TDateTime p_DataNasc, int p_Idade, int p_CidadeRes, int p_Naturalidade,
                                             const QString& p_MAE_RG_NUMERO, const QString& p_MAE_RG_ORGAO,
                                             const QString& p_MAE_RG_SIGLA, const QString& p_MAE_RG_UF,
                                             const QString& p_MAE_CPF)
{
    return SecaoParaClasse([&] {
        TNascimentoCTR& o = p_Objeto;
        o.NOMEMAE = p_Nome;
        o.PROFISSAOMAE = p_Profissao;
        o.ESTADOCIVILMAE = p_EstadoCivil;
        o.DOC_MAE = p_OutroDoc;
        // Address, number, district and postal code without a suffix are the mother's.
        o.ENDERECO = p_Endereco;
        o.NUMEROPREDIO = p_NumPredio;
        o.BAIRRO = p_Bairro;
        o.CEP = p_CEP;
        o.DDD_FONEMAE = p_DDD;
        o.TELEFONEMAE = p_Telefone;
        o.AVOMATERNO = p_AvoMaterno;
        o.AVOMATERNA = p_AvoMaterna;
        o.DATANASC_MAE = p_DataNasc;
        o.IDADEMAE = p_Idade;
        // For the mother, the residence is CODCIDADE and the place of origin CODCIDADE_1.
        o.CODCIDADE = p_CidadeRes;
        o.CODCIDADE_1 = p_Naturalidade;
        o.MAE_RG_NUMERO = p_MAE_RG_NUMERO;
        o.MAE_RG_ORGAO = p_MAE_RG_ORGAO;
        o.MAE_RG_SIGLA = p_MAE_RG_SIGLA;
        o.MAE_RG_UF = p_MAE_RG_UF;
        o.MAE_CPF = p_MAE_CPF;
    });
}

// Copies both witnesses together, so an empty argument also wipes what the entry held for that
// witness.
bool TNascimentoCTR::Dados_DaTestemunha_Para_Classe(TNascimentoCTR& p_Objeto, const QString& p_Testemunha1,
                                                    const QString& p_RGTestemunha1, const QString& p_ProfTestemunha1,
                                                    const QString& p_DadosTestemunha1,
                                                    const QString& p_EnderTestemunha1, const QString& p_Testemunha2,
                                                    const QString& p_RGTestemunha2, const QString& p_ProfTestemunha2,
                                                    const QString& p_DadosTestemunha2,
                                                    const QString& p_EnderTestemunha2)
{
    return SecaoParaClasse([&] {
        TNascimentoCTR& o = p_Objeto;
        o.TESTEMUNHA1 = p_Testemunha1;
        o.RGTESTEMUNHA1 = p_RGTestemunha1;
        o.PROFISSAOTEST1 = p_ProfTestemunha1;
        o.DADOSTEST1 = p_DadosTestemunha1;
        o.ENDERECOTEST1 = p_EnderTestemunha1;
        o.TESTEMUNHA2 = p_Testemunha2;
        o.RGTESTEMUNHA2 = p_RGTestemunha2;
        o.PROFISSAOTEST2 = p_ProfTestemunha2;
        o.DADOSTEST2 = p_DadosTestemunha2;
        o.ENDERECOTEST2 = p_EnderTestemunha2;
    });
}

bool TNascimentoCTR::Dados_DoARogo_Para_Classe(TNascimentoCTR& p_Objeto, const QString& p_DadosARogo)
{
    // This text is stored as given; the trimming on save does not include it.
    return SecaoParaClasse([&] { p_Objeto.ASSINAAROGO = p_DadosARogo; });
}

// If p_NomeJuiz is empty, the other values copied here are thrown away when the entry is
// validated.
bool TNascimentoCTR::Dados_DoMandado_Para_Classe(TNascimentoCTR& p_Objeto, const QString& p_NomeJuiz,
                                                 const QString& p_Num_Autos, const QString& p_VaraLocal,
                                                 TDateTime p_DataMandado, const QString& p_AnotacaoMandado,
                                                 const QString& p_Adocao)
{
    return SecaoParaClasse([&] {
        TNascimentoCTR& o = p_Objeto;
        o.NOMEJUIZ = p_NomeJuiz;
        o.NUM_AUTOS = p_Num_Autos;
        o.VARALOCALIDADE = p_VaraLocal;
        o.DATAMANDADO = p_DataMandado;
        o.ANOTACAOMANDADO = p_AnotacaoMandado;
        o.ADOCAO = p_Adocao;
    });
}

// These values last only with p_Indigena at "S"; for another value the save resets them to zero or
// empty.
bool TNascimentoCTR::Dados_DoIndigena_Para_Classe(TNascimentoCTR& p_Objeto, const QString& p_Indigena, int p_CodEtnia,
                                                  int p_CodEtnia_Pai, int p_CodEtnia_Mae, TDateTime p_DataRANI,
                                                  int p_CodPIN, const QString& p_RANI_Livro,
                                                  const QString& p_RANI_Folha, int p_RANI_Termo)
{
    return SecaoParaClasse([&] {
        TNascimentoCTR& o = p_Objeto;
        o.INDIGENA = p_Indigena;
        o.COD_ETNIA = p_CodEtnia;
        o.COD_ETNIA_PAI = p_CodEtnia_Pai;
        o.COD_ETNIA_MAE = p_CodEtnia_Mae;
        o.DATA_RANI = p_DataRANI;
        o.COD_PIN = p_CodPIN;
        o.RANI_LIVRO = p_RANI_Livro;
        o.RANI_FOLHA = p_RANI_Folha;
        o.RANI_TERMO = p_RANI_Termo;
    });
}

// Copies the registered person's own documents. Incomplete groups are accepted here and refused
// later, on save, for inclusion type "A".
bool TNascimentoCTR::Dados_AnotacoesCad_Pada_Classe(
    TNascimentoCTR& p_Objeto, const QString& p_RG_NUMERO, const QString& p_RG_ORGAOEMISSOR,
    const QString& p_RG_SIGLAORGAO, const QString& p_RG_UF, TDateTime p_RG_EXPEDICAO, const QString& p_PIS_PASEP,
    TDateTime p_PIS_NIT_EXPEDICAO, const QString& p_PASSAPORTE, TDateTime p_PASSAPORTE_EXPEDICAO,
    TDateTime p_PASSAPORTE_VALIDADE, const QString& p_CARTAO_SUS, const QString& p_TITULOELEITORAL,
    const QString& p_TITULOELEIT_ZONA, const QString& p_TITULOELEIT_SECAO, int p_CODCIDADE_TITULO,
    const QString& p_GRUPO_SANG, const QString& p_EMAIL, const QString& p_CNH, TDateTime p_DataCNH,
    TDateTime p_ValidadeCNH)
{
    return SecaoParaClasse([&] {
        TNascimentoCTR& o = p_Objeto;
        o.RG_NUMERO = p_RG_NUMERO;
        o.RG_ORGAOEMISSOR = p_RG_ORGAOEMISSOR;
        o.RG_SIGLAORGAO = p_RG_SIGLAORGAO;
        o.RG_UF = p_RG_UF;
        o.RG_EXPEDICAO = p_RG_EXPEDICAO;
        o.PIS_PASEP = p_PIS_PASEP;
        o.PIS_NIT_EXPEDICAO = p_PIS_NIT_EXPEDICAO;
        o.PASSAPORTE = p_PASSAPORTE;
        o.PASSAPORTE_EXPEDICAO = p_PASSAPORTE_EXPEDICAO;
        o.PASSAPORTE_VALIDADE = p_PASSAPORTE_VALIDADE;
        o.CARTAO_SUS = p_CARTAO_SUS;
        o.TITULOELEITORAL = p_TITULOELEITORAL;
        o.TITULOELEIT_ZONA = p_TITULOELEIT_ZONA;
        o.TITULOELEIT_SECAO = p_TITULOELEIT_SECAO;
        o.CODCIDADE_TITULO = p_CODCIDADE_TITULO;
        o.GRUPO_SANG = p_GRUPO_SANG;
        o.EMAIL = p_EMAIL;
        o.CNH = p_CNH;
        o.CNH_EXPEDICAO = p_DataCNH;
        o.CNH_VALIDADE = p_ValidadeCNH;
    });
}

void TNascimentoCTR::RetornaPaisSocioAfetivos(int p_CodNascimento, QString& p_Pai, QString& p_Mae,
                                              int& p_CodPaiSocioAf, int& p_CodMaeSocioAf)
{
    // The outputs are emptied first, so a parent that is not found comes back as an empty name and
    // code 0.
    p_Pai.clear();
    p_Mae.clear();
    p_CodPaiSocioAf = 0;
    p_CodMaeSocioAf = 0;
    auto cds = TConsultaRegistro::Abre(
        QStringLiteral("SELECT CODNASCSOCIOAF, NOME, SEXO FROM NASC_SOCIOAFETIVO WHERE CODNASCIMENTO = ") +
        QString::number(p_CodNascimento));
    // A failed consult looks the same to the caller as an entry without socio-affective parents.
    if (!cds)
        return;
    // Each row fills the side its sex points to. If two rows have the same sex, the one read later
    // replaces the first.
    for (; !cds->Fim(); cds->Proximo()) {
        const QString sexo = TConsultaRegistro::Texto(*cds, "SEXO");
        if (sexo == QLatin1String("M")) {
            p_Pai = TConsultaRegistro::Texto(*cds, "NOME");
            p_CodPaiSocioAf = TConsultaRegistro::Inteiro(*cds, "CODNASCSOCIOAF");
        } else if (sexo == QLatin1String("F")) {
            p_Mae = TConsultaRegistro::Texto(*cds, "NOME");
            p_CodMaeSocioAf = TConsultaRegistro::Inteiro(*cds, "CODNASCSOCIOAF");
        }
    }
}

// Turns the civil status digit into words. Only "F" gives the feminine form; an empty or different
// sex gets the masculine one.
QString TNascimentoCTR::RetornaNomeEstadoCivil(const QString& p_NumeroEC, const QString& p_Sexo)
{
    const bool f = p_Sexo == QLatin1String("F");
    // Picks one of the two spellings; fromUtf8 keeps the accents, as in VIÚVO and VIÚVA.
    auto genero = [f](const char* p_Masculino, const char* p_Feminino) {
        return QString::fromUtf8(f ? p_Feminino : p_Masculino);
    };
    if (p_NumeroEC == QLatin1String("0"))
        return QStringLiteral("NADA CONSTA");
    if (p_NumeroEC == QLatin1String("1"))
        return genero("SOLTEIRO", "SOLTEIRA");
    if (p_NumeroEC == QLatin1String("2"))
        return genero("CASADO", "CASADA");
    if (p_NumeroEC == QLatin1String("3"))
        return genero("VIÚVO", "VIÚVA");
    if (p_NumeroEC == QLatin1String("4"))
        return genero("SEPARADO JUDICIALMENTE", "SEPARADA JUDICIALMENTE");
    if (p_NumeroEC == QLatin1String("5"))
        return genero("DESQUITADO", "DESQUITADA");
    if (p_NumeroEC == QLatin1String("6"))
        return genero("DIVORCIADO", "DIVORCIADA");
    if (p_NumeroEC == QLatin1String("7"))
        return QStringLiteral("UNIÃO ESTÁVEL");
    if (p_NumeroEC == QLatin1String("9"))
        return QStringLiteral("IGNORADO");
    // A code without a text of its own, such as "8" or an empty one, gives an empty string.
    return QString();
}

int TNascimentoCTR::RetornaCodigoCidade(const QString& p_CodIBGE, const QString& p_NomeCidade, const QString& p_UF)
{
    // The trailing % makes this a prefix search, so a six-digit code without its check digit still
    // matches: "355030" finds "3550308". An empty code matches any filled CODIBGE and leaves the
    // choice to the name and state.
    QString sql = QStringLiteral("SELECT CODCIDADE FROM CIDADE WHERE CODIBGE LIKE ") + QuotedStr(p_CodIBGE + QLatin1Char('%'));
    // The name is compared in upper case, so the match depends on the table holding it that way.
    // The state is compared exactly as given.
    if (!p_NomeCidade.isEmpty())
        sql += QStringLiteral(" AND CIDADE = ") + QuotedStr(p_NomeCidade.toUpper());
    if (!p_UF.isEmpty())
        sql += QStringLiteral(" AND ESTADO = ") + QuotedStr(p_UF);
    auto cds = TConsultaRegistro::Abre(sql);
    // No match and a failed consult both give 0. If several cities match, the first row is taken.
    if (!cds || cds->Vazio())
        return 0;
    return TConsultaRegistro::Inteiro(*cds, "CODCIDADE");
}

// Looks up the acts of one birth entry and returns the seal number and the act code. The entry is
// searched by two conditions, one on its key in the acts and one through the movement it shares
// with them.
void TNascimentoCTR::VerAtosPraticados_Nascimento(int p_CodNasc, const QString& p_Nome, QString& p_NumSelo,
                                                  int& p_CodAtoTJ)
{
    const QString codigo = QString::number(p_CodNasc);
    TConsultaAtosPraticados consulta;
    consulta.JOIN_TABELA = QStringLiteral(" JOIN NASCIMENTO F ON (F.ID_MOVIMENTO = M.ID_MOVIMENTO) ");
    consulta.WHERE_1 = QStringLiteral(" WHERE (R.CODNASCIMENTO = ") + codigo + QStringLiteral(") ");
    // The test for a movement above 0 keeps out entries with no movement, which would otherwise be
    // joined on the value 0.
    consulta.WHERE_2 =
        QStringLiteral(" WHERE (F.ID_MOVIMENTO > 0) AND (F.CODNASCIMENTO = ") + codigo + QStringLiteral(") ");
    consulta.IDENTIFICACAO = QStringLiteral("NASCIMENTO");
    consulta.NOMEPARTE = p_Nome;
    p_NumSelo.clear();
    QString codAto;
    // Needed by the call, but the date is not passed on to the caller.
    TDateTime dataAto;
    // p_CodAtoTJ is written only when an act with a code is found; otherwise it keeps the caller's
    // value, so it should be initialised before the call. p_NumSelo, in contrast, is cleared
    // first.
    if (consulta.ConsultaAtosPraticados(p_NumSelo, codAto, dataAto) > 0 && !codAto.isEmpty())
        p_CodAtoTJ = codAto.toInt();
}
