// The checks of a death or stillbirth entry before every insert and update,
// and the supervisor releases a save needs.
#include "death/ObitoCTR.h"

#include "entries/comum/RegrasRegistroCivil.h"
#include "core/base/ChaveFonetica.h"
#include "core/base/Texto.h"
#include "core/data/RelogioPrograma.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"
#include "documents/redacao/NomesFrases.h"
#include "registers/cartoriosp/CartoriospCTR.h"
#include "shell/validadores/ValidacaoDocumentos.h"
#include "users/liberacao/LiberatransacaoCTR.h"

#include <initializer_list>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Takes pointers so that the caller's own fields are trimmed in place.
void AparaTodos(std::initializer_list<QString*> p_Textos)
{
    for (QString* t : p_Textos)
        *t = Apara(*t);
}

// How many of the texts are empty.
int Vazios(std::initializer_list<const QString*> p_Textos)
{
    // Counts only truly empty texts; a field holding blanks counts as filled unless it was trimmed
    // first, which ValidaDadosObito does in its first step.
    int n = 0;
    for (const QString* t : p_Textos)
        n += t->isEmpty() ? 1 : 0;
    return n;
}

// Informa and Avisa differ only in the kind of message. Neither stops the save: the caller has to
// return false itself.
void Informa(const QString& p_Texto) { ExibeMensagem(0, p_Texto, MSG_INFORMACAO); }
void Avisa(const QString& p_Texto) { ExibeMensagem(0, p_Texto, MSG_AVISO); }

// "Gravar assim mesmo" answers true, "Cancelar" false.
bool GravaAssimMesmo(const QString& p_Texto)
{
    // The two captions stand for the yes and no answers, in that order, so swapping them would
    // reverse the meaning. Any answer but yes counts as a cancel.
    return ExibeMensagem(0, p_Texto, MSG_PERGUNTA | MSG_SIM_NAO, QString(), QString(), 0,
                         {QStringLiteral("Gravar assim mesmo"), QStringLiteral("Cancelar")}) == RESP_SIM;
}

// An empty CRM: for a registered entry the clerk may go on without it; it is
// then kept as a single blank.
bool TrataCRMVazio(QString& p_CRM, const QString& p_TipoRegistro, const QString& p_Pergunta)
{
    // A filled CRM passes untouched. For an empty one only type "R" asks the clerk; other types
    // get the blank without a question. The blank is trimmed away at the next validation, so a
    // registered entry is asked about again on each save.
    if (!p_CRM.isEmpty())
        return true;
    if (p_TipoRegistro == QLatin1String("R") && !GravaAssimMesmo(p_Pergunta))
        return false;
    p_CRM = QStringLiteral(" ");
    return true;
}

// The types for which cause, doctor and declarant may not be missing; the others get a filler text
// in their place.
bool RegistradoOuCompleto(const QString& p_TipoRegistro)
{
    return p_TipoRegistro == QLatin1String("R") || p_TipoRegistro == QLatin1String("S");
}

}  // namespace

// Works on the caller's object and changes it as it goes, so an entry that is refused may already
// be trimmed and partly filled in. Steps 2 and 4 to 9 run only for entries with TIPOINCLUSAO "A";
// the others run for every entry that gets that far. Most failures show a message and return at
// once, so the clerk sees one problem at a time.
bool TObitoCTR::ValidaDadosObito(TObitoCTR& o)
{
    // 1. Normalise.
    for (QString* nome : {&o.NOME, &o.NOMEPAI, &o.NOMEMAE, &o.NOMEMEDICO, &o.CONJUGE, &o.NOMEMEDICO2})
        *nome = RemoveEspacosDuplos(Apara(*nome));
    // Inner blanks go too, not just the outer ones: "123 456" becomes "123456".
    o.DECL_OBITO = Apara(o.DECL_OBITO).remove(QLatin1Char(' '));
    // Has to run before the tests below, which take a field for missing only when it is empty; a
    // lone blank would otherwise pass as data.
    AparaTodos({&o.ENDERECO, &o.BAIRRO, &o.NUMEROPREDIO, &o.CEP, &o.COMPLEMENTO, &o.PROFISSAO, &o.PROFISSAOPAI,
           &o.PROFISSAOMAE, &o.DECLARANTE, &o.QUALIFICACAODECLARANTE, &o.ENDERECODECLARANTE, &o.IDADE,
           &o.TESTEMUNHA1, &o.RGTESTEMUNHA1, &o.PROFISSAOTEST1, &o.ENDERECOTEST1, &o.TESTEMUNHA2, &o.RGTESTEMUNHA2,
           &o.PROFISSAOTEST2, &o.ENDERECOTEST2, &o.LOCALOBITO, &o.NUMPREDIOOBITO, &o.BAIRROOBITO,
           &o.COMPLLOCAL_OBITO, &o.NUMERODOC, &o.CPF, &o.PIS_PASEP, &o.TITULOELEITORAL, &o.NB_INSS, &o.NB_INSS2,
           &o.NB_INSS3, &o.CERTIDAOLIVRO, &o.CERTIDAOFOLHA, &o.CERTIDAOTERMO, &o.CTPS_NUMERO, &o.CTPS_SERIE,
           &o.CTPS_UF, &o.RG_NUMERO, &o.RG_ORGAOEMISSOR, &o.RG_SIGLAORGAO, &o.RG_UF, &o.MOTIVOCANCELADO,
           &o.DADOSTEST1, &o.DADOSTEST2, &o.CNRC_CI, &o.MATRICULA, &o.DECL_RG_NUMERO, &o.DECL_RG_ORGAO,
           &o.DECL_RG_SIGLAORGAO, &o.DECL_RG_UF, &o.DECL_CPF, &o.CRMMEDICO, &o.CAUSAMORTE, &o.PASSAPORTE,
           &o.CARTAO_SUS, &o.TITULOELEIT_ZONA, &o.TITULOELEIT_SECAO, &o.GRUPO_SANG, &o.DECL_DDD, &o.DECL_TELEFONE,
           &o.DECL_CNH, &o.CNH, &o.CNH_UF, &o.RNE, &o.GEMEO, &o.DECL_CNH_UF, &o.DECL_CTPS_NUMERO,
           &o.DECL_CTPS_SERIE, &o.DECL_CTPS_UF, &o.CRMMEDICO2, &o.CREMADO, &o.ALTERADO_SIRC});
    // Derived from the name after its blanks were cleaned, so the key always follows the text that
    // is kept.
    o.NOME_FONETICO = ChaveFonetica(o.NOME);
    if (o.GEMEO.isEmpty())
        o.GEMEO = QStringLiteral("1");

    const bool numeradoPeloServidor = o.TIPOINCLUSAO == QLatin1String("A");
    // 2. Numbering and dates of entries numbered by the server.
    if (numeradoPeloServidor) {
        if (!ValidaNumeracaoObito(o.LIVROOBITO, o.FOLHAOBITO, o.ORDEMOBITO, o.FRENTEVERSO))
            return false;
        if (!ValidaDatas(o.DATAOBITO, o.DATAREGISTRO, o.DATANASC, o.HORAOBITO))
            return false;
    }
    // 3. Only a stillbirth has a gestation.
    if (o.NATIMORTO == QLatin1String("N"))
        o.PERIODOGESTACAO = QStringLiteral("9");

    if (numeradoPeloServidor) {
        // 4. Names.
        for (const QString* nome : {&o.NOME, &o.NOMEPAI, &o.NOMEMAE, &o.CONJUGE})
            if (!ValidaCaracteresNome(*nome, true, QStringLiteral("texto")))
                return false;
        // 5. RG of the deceased and of the declarant: whole or empty.
        if (!ValidaRG(o.RG_NUMERO, o.RG_SIGLAORGAO, o.RG_UF, true, false)) {
            Avisa(QStringLiteral("Número do RG do falecido é inválido ou incompleto, por favor verifique."));
            return false;
        }
        if (!ValidaRG(o.DECL_RG_NUMERO, o.DECL_RG_SIGLAORGAO, o.DECL_RG_UF, true, false)) {
            Avisa(QStringLiteral("Número do RG do declarante é inválido ou incompleto, por favor verifique."));
            return false;
        }
        // 6. Work card.
        const int ctps = Vazios({&o.CTPS_NUMERO, &o.CTPS_SERIE, &o.CTPS_UF});
        // Three empty fields mean no card and none empty means a whole one; both pass. A number
        // and a state without a series give 1 and are refused.
        if (ctps == 1 || ctps == 2) {
            Avisa(QStringLiteral("Dados da CTPS incompletos, por favor verifique."));
            return false;
        }
        // 7. The certificate the deceased presented.
        const int certidao = Vazios({&o.CERTIDAOLIVRO, &o.CERTIDAOFOLHA, &o.CERTIDAOTERMO});
        // The same rule of all or nothing, applied before the type is looked at: a half-filled
        // certificate is refused even with type "I", which would have cleared it.
        if (certidao == 1 || certidao == 2) {
            Avisa(QStringLiteral("Dados da Certidão apresentada estão incompletos, por favor verifique."));
            return false;
        }
        // Type "I" keeps no certificate, so the office code and marriage date go with the numbers.
        // The zero in CODCARTORIO also keeps ValidaRegrasNivelSeguranca from looking the office
        // up.
        if (o.TIPOCERTIDAO == QLatin1String("I")) {
            o.CERTIDAOLIVRO.clear();
            o.CERTIDAOFOLHA.clear();
            o.CERTIDAOTERMO.clear();
            o.DATA_CASAMENTO_CRC = TDateTime();
            o.CODCARTORIO = 0;
        }
        // Type "N" needs a book starting with "A" and type "C" one starting with "B", in capitals:
        // "A-12" passes for "N" and fails for "C". An empty book starts with neither, so choosing
        // one of these types without typing the certificate is refused here as well.
        const bool letraErrada =
            (o.TIPOCERTIDAO == QLatin1String("N") && !o.CERTIDAOLIVRO.startsWith(QLatin1Char('A'))) ||
            (o.TIPOCERTIDAO == QLatin1String("C") && !o.CERTIDAOLIVRO.startsWith(QLatin1Char('B')));
        if (letraErrada) {
            Informa(QStringLiteral("Letra do livro da Certidão apresentada não confere") + CRLF +
                    QStringLiteral("com o tipo de Certidão de Identificação"));
            return false;
        }
        // 8. The medical death declaration, checked on a copy.
        QString declaracao = o.DECL_OBITO;
        // The question appears only when the number fails the check, and a yes lets the entry be
        // saved with the number as typed.
        if (!ValidaDeclObito(declaracao, false) &&
            !GravaAssimMesmo(QStringLiteral("Número da Declaração de Óbito incorreto.")))
            return false;
        // 9. Cause of death.
        if (o.CAUSAMORTE.isEmpty()) {
            // Types "R" and "S" must bring a cause; for other types the field is filled so that it
            // is never left empty.
            if (RegistradoOuCompleto(o.TIPOREGISTRO)) {
                Informa(QStringLiteral("Informe a Causa do Óbito."));
                return false;
            }
            o.CAUSAMORTE = QStringLiteral("Nada Consta");
        }
    }

    // 10. Doctor.
    if (o.NOMEMEDICO.isEmpty()) {
        if (RegistradoOuCompleto(o.TIPOREGISTRO)) {
            Informa(QStringLiteral("Informe o nome do Médico."));
            return false;
        }
        // The filler counts as a name from here on, so the next validation finds the field filled
        // even if the type has become "R" by then.
        o.NOMEMEDICO = QStringLiteral("N");
    }
    // 11. Doctor's CRM.
    if (!TrataCRMVazio(o.CRMMEDICO, o.TIPOREGISTRO, QStringLiteral("CRM do Médico não informado.")))
        return false;
    // 12. Second doctor.
    if (o.NOMEMEDICO2.isEmpty() && !o.CRMMEDICO2.isEmpty()) {
        // A CRM without a name is refused, while both fields empty simply means there was no
        // second doctor.
        Informa(QStringLiteral("Informe o nome do Médico(a) 2."));
        return false;
    }
    // The CRM is examined only when there is a second name; without one it stays empty and does
    // not receive the blank.
    if (!o.NOMEMEDICO2.isEmpty() &&
        !TrataCRMVazio(o.CRMMEDICO2, o.TIPOREGISTRO, QStringLiteral("CRM do Médico(a) 2 não informado.")))
        return false;
    // 13. Declarant.
    if (o.DECLARANTE.isEmpty()) {
        if (RegistradoOuCompleto(o.TIPOREGISTRO)) {
            Informa(QStringLiteral("Informe o nome do Declarante."));
            return false;
        }
        o.DECLARANTE = QStringLiteral("N");
    }
    // 14. Benefits: a benefit number typed means a retired person.
    if (o.BENEF_APOSENT == QLatin1String("N")) {
        // Fewer than three empty means at least one number was typed: one number leaves two empty,
        // and the entry becomes "A".
        if (Vazios({&o.NB_INSS, &o.NB_INSS2, &o.NB_INSS3}) < 3) {
            o.BENEF_APOSENT = QStringLiteral("A");
        } else {
            o.NB_INSS.clear();
            o.NB_INSS2.clear();
            o.NB_INSS3.clear();
        }
    }
    // 15. Driving licence.
    bool valido = true;
    if (!o.CNH.isEmpty()) {
        // A bad licence does not return at once: the result is kept, the SIRC step still runs, and
        // the refusal is given at the end.
        valido = ValidaCNH(o.CNH, true);
    } else {
        // The dates belong to the licence, so without its number they are dropped.
        o.CNH_EXPEDICAO = TDateTime();
        o.CNH_VALIDADE = TDateTime();
    }
    // 16. SIRC: a sent entry saved with any change must be sent again.
    if (o.ENVIADO_SIRC.Vazia()) {
        o.ALTERADO_SIRC = QStringLiteral("N");
    } else {
        const auto* copia = dynamic_cast<const TObitoCTR*>(o.CopiaAntiga());
        if (copia && ObjetosIguais(o, *copia))
            o.ALTERADO_SIRC = copia->ALTERADO_SIRC == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("S");
        else
            o.ALTERADO_SIRC = QStringLiteral("N");
    }
    return valido;
}

// Checks the order birth, death, registration, today. An empty date skips the comparisons it takes
// part in, so this does not make any date mandatory.
bool TObitoCTR::ValidaDatas(TDateTime p_DataObito, TDateTime p_DataRegistro, TDateTime p_DataNasc,
                            TDateTime p_HoraObito)
{
    const QString atencao = QStringLiteral("Atenção!") + CRLF;
    const TDateTime hoje = DataServidor::Valor().ParteData();
    // Only the day counts below; a time left in one of the values would make two equal days look
    // different.
    const TDateTime obito = p_DataObito.ParteData();
    const TDateTime registro = p_DataRegistro.ParteData();
    if (!p_DataObito.Vazia() && !p_DataRegistro.Vazia()) {
        // Registration on the day of the death passes; a death on the 10th registered on the 9th
        // does not.
        if (obito > registro) {
            Informa(atencao + QStringLiteral("Data do óbito não pode ser maior que a data do registro."));
            return false;
        }
        if (registro > hoje) {
            Informa(atencao + QStringLiteral("Data do Registro não pode ser maior que a data atual."));
            return false;
        }
        if (obito > hoje) {
            Informa(atencao + QStringLiteral("Data do óbito não pode ser maior que a data atual."));
            return false;
        }
    }
    if (!p_DataObito.Vazia()) {
        // Equal days are accepted, as for a child who dies on the day of birth.
        if (!p_DataNasc.Vazia() && obito < p_DataNasc.ParteData()) {
            Informa(atencao + QStringLiteral("Data do óbito ou data de nascimento inválida."));
            return false;
        }
        // "Now" is the program's clock, which follows the server's.
        if (obito == hoje && !p_HoraObito.Vazia() && p_HoraObito.Hora() > RelogioPrograma::Agora().time()) {
            Informa(atencao + QStringLiteral("Hora do óbito inválida para óbito ocorrido na data de hoje."));
            return false;
        }
    }
    return true;
}

// Asks for the releases in sequence: first the one for the presented certificate, then those of
// the shared save rules. A refusal of the first ends the save without asking for the rest. The
// text parameter is not used.
bool TObitoCTR::ValidaRegrasNivelSeguranca(const QString&)
{
    const QString livro = QString::number(LIVROOBITO);
    const QString folha = QString::number(FOLHAOBITO);
    const QString termo = QString::number(ORDEMOBITO);
    // A presented marriage or death certificate of an office without CNS.
    if (TIPOCERTIDAO != QLatin1String("N") && CODCARTORIO > 0) {
        const auto cartorio =
            TCartoriospCTR::CarregaObjeto(QString::number(CODCARTORIO), QString(), QStringLiteral("CODSERVENTIA"));
        // The supervisor is called only when the office found has a blank CODSERVENTIA; the lines
        // passed along identify the entry and state the reason on the request.
        if (Apara(cartorio->CODSERVENTIA).isEmpty() &&
            !TLiberatransacaoCTR::AutorizaTransacao(
                42, {TLiberatransacaoCTR::LinhaNivel(42),
                     RegrasRegistroCivil::LinhaNumeracao(livro, folha, FRENTEVERSO, termo, true),
                     QStringLiteral("/CNome: ") + NOME,
                     QStringLiteral("/INÃO INFORMADO CNS DO CARTÓRIO DA CERTIDÃO APRESENTADA.")}))
            return false;
    }
    // The kind selects the table whose levels apply, and the entry's own date of typing is handed
    // over together with the server's current date.
    return RegrasRegistroCivil::LiberaGravacao(Especie(NATIMORTO), NUMERACAOMANUAL, DATADIGITADO,
                                               DataServidor::Valor(), livro, folha, FRENTEVERSO, termo, NOME);
}
