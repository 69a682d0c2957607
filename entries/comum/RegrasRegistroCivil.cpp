/*
 * Decides whether an entry may be numbered, saved, changed or printed, and tells the clerk when it
 * may not. Checks on the numbering rest on the kind's ProximaNumeracao and on searches of its
 * table, while changes of situation, manual numberings and older entries need a release from
 * TLiberatransacaoCTR. The lines shown for those releases share LinhaNumeracao, and
 * DigitadoAntesDeOntem sets one age limit for both saves and certificates. The registry number is
 * built by one routine and stored by another, which takes the finished text.
 */
#include "entries/comum/RegrasRegistroCivil.h"

#include "acts/memoria/DadosCartorioMemoria.h"
#include "entries/comum/ConsultaRegistro.h"
#include "core/base/Matricula.h"
#include "core/base/Texto.h"
#include "core/data/CursorEspera.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/system/Mensagem.h"
#include "shell/empresa/InfoEmpresa.h"
#include "users/liberacao/LiberatransacaoCTR.h"

#include <QDate>

namespace RegrasRegistroCivil {

namespace {

QString Nivel(int p_Nivel) { return TLiberatransacaoCTR::LinhaNivel(p_Nivel); }

// The names of the rows found, each followed by CR LF; empty when none.
QString NomesEncontrados(const QString& p_Sql, bool& p_Achou)
{
    // Cleared first because RegistroDuplicado passes the same flag to three searches in a row, and
    // a hit of an earlier one must not carry over.
    p_Achou = false;
    QString nomes;
    auto cds = TConsultaRegistro::Abre(p_Sql);
    if (!cds)
        return nomes;
    for (; !cds->Fim(); cds->Proximo()) {
        p_Achou = true;
        nomes += cds->CampoPorNome(QStringLiteral("NOME")).ComoTexto() + QStringLiteral("\r\n");
    }
    return nomes;
}

}  // namespace

// Book 12, page 34, side F and term 567 give "/CLivro: 12 Folha: 34F Termo: 567", or "34 F" with
// p_EspacoAntesDoLado. The values are texts and go in as they come.
QString LinhaNumeracao(const QString& p_Livro, const QString& p_Folha, const QString& p_FV, const QString& p_Termo,
                       bool p_EspacoAntesDoLado)
{
    return QStringLiteral("/CLivro: ") + p_Livro + QStringLiteral(" Folha: ") + p_Folha +
           (p_EspacoAntesDoLado ? QStringLiteral(" ") : QString()) + p_FV + QStringLiteral(" Termo: ") + p_Termo;
}

// Compares whole days and leaves the time out. With today the 10th, an entry typed on the 8th
// gives true and one typed on the 9th gives false, so an entry stays free of the release through
// the day after it was typed.
bool DigitadoAntesDeOntem(TDateTime p_DataDigitado, TDateTime p_Hoje)
{
    return p_Hoje.Data().addDays(-1) > p_DataDigitado.Data();
}

bool ValidaNumeracao(int p_Livro, int p_Folha, int p_Termo, const QString& p_FrenteVerso)
{
    bool valida = true;
    // Records the failure without leaving the routine, so the clerk gets one message for each
    // wrong field, up to four in one call.
    const auto falha = [&valida](const char* p_Texto) {
        ExibeMensagem(0, QString::fromUtf8(p_Texto), MSG_INFORMACAO);
        valida = false;
    };
    if (p_Livro < 1)
        falha("Informe o número do Livro");
    if (p_Folha < 1)
        falha("Informe o número da Folha");
    if (p_Termo < 1)
        falha("Informe o número do Termo");
    // Only the capital letters pass; an empty side or a lowercase "f" is refused.
    if (p_FrenteVerso != QLatin1String("F") && p_FrenteVerso != QLatin1String("V"))
        falha("Informe se a Folha é Frente ou Verso");
    return valida;
}

bool ProximaNumeracaoNovoRegistro(const TEspecieRegistro& p_Especie, int p_CodLocalidade, int& p_Livro,
                                  int& p_Folha, int& p_Termo, QString& p_FV)
{
    // The side doubles as the error signal: "X" means that the last numbering is held by more than
    // one entry, and p_Livro then names the book to look into.
    p_Especie.ProximaNumeracao(p_CodLocalidade, p_Livro, p_Folha, p_Termo, p_FV);
    if (p_FV != QLatin1String("X"))
        return true;
    ExibeMensagem(0,
                  QStringLiteral("Existe mais de um registro com a mesma numeração do último Livro, Folha e "
                                 "Termo.\r\nÚltimo Livro registrado: ") +
                      QString::number(p_Livro) +
                      QStringLiteral("\r\nVerifique o índice do último livro e faça as correções necessárias."),
                  MSG_INFORMACAO);
    // Cleared only after the message has used p_Livro. p_FV keeps its "X", so the caller should go
    // by the false answer before using the side.
    p_Livro = p_Folha = p_Termo = 0;
    return false;
}

// Refuses a typed numbering that runs ahead of the kind's next one. The page is left unnamed
// because it takes no part in the check.
bool NumeracaoLivroFolhaTermoValida(const TEspecieRegistro& p_Especie, int p_Livro, int, int p_Termo,
                                    int p_CodLocalidade)
{
    TCursorEspera cursor;
    int livro = 0, folha = 0, termo = 0;
    QString fv;
    // Worked out into local variables, so the numbering typed by the clerk stays as it is.
    p_Especie.ProximaNumeracao(p_CodLocalidade, livro, folha, termo, fv);
    if (fv == QLatin1String("X")) {
        ExibeMensagem(0,
                      QStringLiteral("Existe mais de um registro com a mesma numeração do último Livro, Folha e "
                                     "Termo.\r\nVerifique o índice do último livro e faça as correções necessárias."),
                      MSG_INFORMACAO);
        return false;
    }
    // The upper limits below apply to locality 1 alone; for another locality the numbering passes
    // once the "X" case is ruled out.
    if (p_CodLocalidade != 1)
        return true;
    // The next numbering itself is allowed, as both limits refuse only what is greater. If the
    // next one is book 12, term 501, then book 12 with term 501 passes, while book 13 or term 502
    // is refused.
    if (p_Livro > livro) {
        ExibeMensagem(0,
                      QStringLiteral("Atenção!\r\nO número de livro informado é maior que o livro atual.\r\nVerifique "
                                     "se os dados informados estão corretos."),
                      MSG_AVISO);
        return false;
    }
    if (p_Termo > termo) {
        ExibeMensagem(0,
                      QStringLiteral("Atenção!\r\nO número de Termo informado é maior que o do livro atual.\r\n"
                                     "Verifique se os dados informados estão corretos."),
                      MSG_AVISO);
        return false;
    }
    return true;
}

// True means that the save should stop: either the full numbering is taken, or the clerk did not
// agree to go on. Three searches run in order: the term alone, the full numbering, then the book
// and page. The first and last can be overruled by the clerk, but the middle one cannot. For an
// entry in book 5, page 20F, term 300, another one with term 300 in book 4 only raises the
// question, while one at the same book, page, side and term ends the check.
bool RegistroDuplicado(const TEspecieRegistro& p_Especie, int p_Livro, int p_Folha, int p_Termo,
                       int p_CodLocalidade, const QString& p_FrenteVerso, const QString& p_MsgPergunta)
{
    TCursorEspera cursor;
    const QString a = p_Especie.Apelido + QLatin1Char('.');
    // Stops at the WHERE, so each search adds its own column conditions and then the locality
    // part. Each column carries the alias, which CondicaoEspecie also relies on.
    const QString base = QStringLiteral("SELECT ") + a + QStringLiteral("NOME FROM ") + p_Especie.Tabela +
                         QLatin1Char(' ') + p_Especie.Apelido + QStringLiteral(" WHERE ");
    // The locality, and the book kind of a table that holds more than one.
    const QString localidade =
        QStringLiteral(" AND ") + a + QStringLiteral("CODLOCALIDADE = ") + QString::number(p_CodLocalidade) +
        (p_Especie.CondicaoEspecie.isEmpty() ? QString() : QStringLiteral(" AND ") + p_Especie.CondicaoEspecie);
    bool achou = false;
    QString nomes = NomesEncontrados(
        base + a + p_Especie.ColunaTermo + QStringLiteral(" = ") + QString::number(p_Termo) + localidade, achou);
    // Any answer other than RESP_SIM counts as a refusal, so a dialog closed without a yes stops
    // the save.
    if (achou &&
        ExibeMensagem(0,
                      QStringLiteral("ATENÇÃO!\r\nRegistro com este Termo já consta na base de dados do sistema.\r\n") +
                          nomes + QStringLiteral("\r\n") + p_MsgPergunta,
                      MSG_PERGUNTA | MSG_SIM_NAO, QString(), QString(), 0, QStringList(), MSG_BOTAO_PADRAO_2) !=
            RESP_SIM)
        return true;
    // The side is part of the place: 20F and 20V are different places, so entries on the two sides
    // of one page do not clash.
    const QString livroFolha = base + a + p_Especie.ColunaLivro + QStringLiteral(" = ") + QString::number(p_Livro) +
                               QStringLiteral(" AND ") + a + p_Especie.ColunaFolha + QStringLiteral(" = ") +
                               QString::number(p_Folha) + QStringLiteral(" AND ") + a +
                               QStringLiteral("FRENTEVERSO = ") + QuotedStr(p_FrenteVerso) + localidade;
    nomes = NomesEncontrados(livroFolha + QStringLiteral(" AND ") + a + p_Especie.ColunaTermo +
                                 QStringLiteral(" = ") + QString::number(p_Termo),
                             achou);
    if (achou) {
        ExibeMensagem(0,
                      QStringLiteral("ATENÇÃO!\r\nRegistro com esta numeração já consta na base de dados do "
                                     "sistema.\r\n") +
                          nomes,
                      MSG_AVISO);
        return true;
    }
    // Comes after the full search on purpose. That one has already returned on an exact match, so
    // the names found here belong to entries on the same page with another term.
    nomes = NomesEncontrados(livroFolha, achou);
    if (achou &&
        ExibeMensagem(0,
                      QStringLiteral("ATENÇÃO!\r\nRegistro com este Livro e Folha já consta na base de dados do "
                                     "sistema.\r\n") +
                          nomes + QStringLiteral("\r\n") + p_MsgPergunta,
                      MSG_PERGUNTA | MSG_SIM_NAO, QString(), QString(), 0, QStringList(), MSG_BOTAO_PADRAO_2) !=
            RESP_SIM)
        return true;
    return false;
}

QString MontaMatriculaRegistro(const TEspecieRegistro& p_Especie, TDateTime p_DataRegistro, int p_CodLocalidade,
                               int p_Livro, int p_Folha, int p_Termo)
{
    QString cns;
    // Localities up to 1 use this date and the office's own code from TInfoEmpresa. Above 1, the
    // lookup receives both variables to supply the locality's values.
    TDateTime incorporacao = TDateTime::DeData(QDate(2010, 1, 1));
    if (p_CodLocalidade > 1)
        TDadosCartorioMemoria::GetInstance()->RetornaCodServentiaLocalidade(p_CodLocalidade, cns, incorporacao);
    else
        cns = TInfoEmpresa::CodServentia;
    // Only the year of the registration date enters the number, next to the kind's DigitoLivro, so
    // the date must be set before this call.
    return MontaMatricula(cns, p_CodLocalidade, p_DataRegistro.Data().year(), p_Especie.DigitoLivro, p_Livro,
                          p_Folha, p_Termo, incorporacao);
}

bool GravaMatriculaRegistro(const TEspecieRegistro& p_Especie, int p_Codigo, const QString& p_Matricula)
{
    // An empty number ends here, before the table is touched.
    if (p_Matricula.isEmpty())
        return false;
    TDMServer::AceitaTabelaMatricula(p_Especie.Tabela, p_Especie.ColunaChave);
    TDMClient* cliente = DMClient();
    // Without a client the answer is false, just as when the write itself fails.
    return cliente && cliente->GravaMatricula(p_Especie.Tabela, p_Matricula, p_Especie.ColunaChave, p_Codigo);
}

bool DefineSituacaoRegistro(const TEspecieRegistro& p_Especie, int p_Codigo, const QString& p_Situacao,
                            const QString& p_Motivo, const QString& p_Livro, const QString& p_Folha,
                            const QString& p_FV, const QString& p_Termo, const QString& p_Nome,
                            const QString& p_ScriptJunto)
{
    // The release comes before the write, so a refusal leaves the entry and its audit row
    // unwritten. Only the exact text "A" is announced as Ativo; any other situation reads as
    // Inativo in the release line.
    const bool liberado = TLiberatransacaoCTR::AutorizaTransacao(
        p_Especie.NivelSituacao,
        {Nivel(p_Especie.NivelSituacao),
         QStringLiteral("/IALTERAR SITUAÇÃO DE REGISTRO DE ") + p_Especie.NomeRegistro + QStringLiteral(": ") +
             (p_Situacao == QLatin1String("A") ? QStringLiteral("Status = Ativo") : QStringLiteral("Status = Inativo")),
         LinhaNumeracao(p_Livro, p_Folha, p_FV, p_Termo, false), QStringLiteral("/CNome: ") + p_Nome});
    if (!liberado)
        return false;
    return p_Especie.GravaSituacao(p_Codigo, p_Situacao, p_Motivo, p_ScriptJunto);
}

// Can ask for two releases, one for the numbering typed by hand and one for the entry's age. An
// entry typed last week and renumbered by hand needs both, and refusing the first ends the routine
// without asking for the second.
bool LiberaGravacao(const TEspecieRegistro& p_Especie, bool p_NumeracaoManual, TDateTime p_DataDigitado,
                    TDateTime p_Hoje, const QString& p_Livro, const QString& p_Folha, const QString& p_FV,
                    const QString& p_Termo, const QString& p_Nome)
{
    const QString nome = QStringLiteral("/CNome: ") + p_Nome;
    if (p_NumeracaoManual &&
        !TLiberatransacaoCTR::AutorizaTransacao(
            p_Especie.NivelNumeracaoManual,
            {Nivel(p_Especie.NivelNumeracaoManual), LinhaNumeracao(p_Livro, p_Folha, p_FV, p_Termo, true), nome,
             QStringLiteral("/INUMERAÇÃO MANUAL DE LIVRO/FOLHA/TERMO ") + p_Especie.NomeRegistroAcentuado}))
        return false;
    if (!DigitadoAntesDeOntem(p_DataDigitado, p_Hoje))
        return true;
    const QString numeracao = LinhaNumeracao(p_Livro, p_Folha, p_FV, p_Termo, false);
    const QString nivel = Nivel(p_Especie.NivelAlteracao);
    // The kind sets the order of the lines: level, alteration, numbering, name when
    // AlteracaoAntesDaNumeracao is true, otherwise level, numbering, name, alteration.
    return TLiberatransacaoCTR::AutorizaTransacao(
        p_Especie.NivelAlteracao, p_Especie.AlteracaoAntesDaNumeracao
                                      ? QStringList{nivel, p_Especie.LinhaAlteracao, numeracao, nome}
                                      : QStringList{nivel, numeracao, nome, p_Especie.LinhaAlteracao});
}

bool PodeImprimirDocumento(const QString& p_SituacaoRegistro, const QString& p_TipoRegistro,
                           const QString& p_TextoOperacao)
{
    // Tested before the index type, so a cancelled entry typed as an index is reported as
    // cancelled and the clerk is not sent to complete it.
    if (p_SituacaoRegistro == QLatin1String("C") || p_SituacaoRegistro == QLatin1String("CANCELADO")) {
        ExibeMensagem(0, QStringLiteral("Este Registro está cancelado.\r\n") + p_TextoOperacao +
                             QStringLiteral(" não permitida."),
                      MSG_INFORMACAO);
        return false;
    }
    if (p_TipoRegistro == QLatin1String("I")) {
        ExibeMensagem(0, QStringLiteral("Registro digitado como índice\r\nEdite o registro e complete os dados."),
                      MSG_INFORMACAO);
        return false;
    }
    return true;
}

bool LiberaImpressaoSupervisor(const TEspecieRegistro& p_Especie, bool p_Certidao, TDateTime p_DataDigitado,
                               TDateTime p_DataAtual, const QString& p_Livro, const QString& p_Folha,
                               const QString& p_FV, const QString& p_Termo, const QString& p_Nome)
{
    // Documents other than certificates need no release, nor does the certificate of an entry
    // typed yesterday or today. The typing date is added to the numbering line below, so that the
    // supervisor sees why the release is asked.
    if (!p_Certidao || !DigitadoAntesDeOntem(p_DataDigitado, p_DataAtual))
        return true;
    return TLiberatransacaoCTR::AutorizaTransacao(
        p_Especie.NivelImpressao,
        {Nivel(p_Especie.NivelImpressao),
         QStringLiteral("/IIMPRESSÃO DE CERTIDÃO DE ") + p_Especie.NomeRegistroAcentuado +
             QStringLiteral(" APÓS A DATA DE REGISTRO"),
         LinhaNumeracao(p_Livro, p_Folha, p_FV, p_Termo, false) + QStringLiteral(" digitado em: ") +
             p_DataDigitado.Data().toString(QStringLiteral("dd/MM/yyyy")),
         QStringLiteral("/CNome: ") + p_Nome});
}

}  // namespace RegrasRegistroCivil
