/*
 * Turns a protocol's kind letter into an archive table, runs the archive look-up on that table and
 * copies the chosen record into the caller's structure.
 */
#include "acts/protocolo/AcervoProtocolo.h"

#include "acts/acervo/ConsultarRegistroAcervo.h"
#include "core/system/Mensagem.h"

namespace {

bool TabelaDoTipo(const QString& p_Tipo, TConsultarRegistroAcervo::TTabela& p_Tabela)
{
    using T = TConsultarRegistroAcervo;
    static const std::pair<const char*, T::TTabela> tabelas[] = {
        {"N", T::tbNascimento}, {"C", T::tbCasamentoCivil}, {"R", T::tbCasamentoReligioso},
        {"U", T::tbUniaoEstavel}, {"O", T::tbObito},         {"L", T::tbLivroE},
    };
    for (const auto& [letra, tabela] : tabelas)
        if (p_Tipo == QLatin1String(letra)) {
            p_Tabela = tabela;
            return true;
        }
    // Reached for "E", "P" and an empty kind alike; p_Tabela is then left untouched, so the answer
    // must be tested before the table is used.
    return false;
}

}  // namespace

bool ConsultaRegistroProtocolo(const QString& p_Tipo, TRegistroProtocolo& p_Registro, bool& p_Disponivel)
{
    TConsultarRegistroAcervo::TTabela tabela{};
    p_Disponivel = TabelaDoTipo(p_Tipo, tabela);
    if (!p_Disponivel) {
        ExibeMensagem(0, QStringLiteral("Consulta não disponível"), MSG_INFORMACAO);
        return false;
    }
    TConsultarRegistroAcervo acervo;
    if (!acervo.ConsultaRegistrosDoAcervo(tabela, false))
        return false;
    // p_Registro is written only from here on, so after a false answer it still holds what the
    // caller passed in.
    p_Registro.nome = acervo.NOME;
    p_Registro.noivos.clear();
    if (p_Tipo == QLatin1String("C") || p_Tipo == QLatin1String("R") || p_Tipo == QLatin1String("U"))
        p_Registro.noivos = QStringLiteral("Noivos: ") + acervo.NOME + QStringLiteral(" e ") + acervo.NOMEAUX;
    p_Registro.livro = acervo.LIVRO;
    p_Registro.folha = acervo.FOLHA;
    p_Registro.termo = acervo.TERMO;
    return true;
}
