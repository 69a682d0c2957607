#pragma once
// The catalogue of look-ups: every look-up panel of the program gets its
// query from one kind number.
#include <QString>

class TPnlPesquisa;

// The office's attributions.
struct TAtribuicoesCartorio {
    bool oficioNotas = false;
    bool registroCivil = false;
    bool registroImoveis = false;
    bool protesto = false;
    bool registroTitulos = false;
};

// The flags "S" of the office record loaded at start-up (TInfoEmpresa).
TAtribuicoesCartorio AtribuicoesCartorio();

// One row of the catalogue.
struct TTipoConsultaF7 {
    int numero;
    const char* caption;
    const char* titulo;
    const char* cabecalho;
    const char* select;
    const char* selectOculto;
    const char* from;
    const char* whereFixo;   // the default, replaced by a given one where the kind allows it
    const char* orderBy;
    const char* chave;
    const char* propriedades;
    bool aceitaWhereDado;    // a given fixed WHERE replaces the default
    bool limpaMascara;       // the code edit's mask is cleared
    bool usado;              // a form of this program uses it
};

// The kinds the forms name.
namespace TiposConsulta {
inline constexpr int CARTORIOS = 8;
inline constexpr int CEMITERIOS = 9;
inline constexpr int CIDADES = 10;
inline constexpr int PESSOAS = 12;
inline constexpr int ESCREVENTES = 14;
inline constexpr int FUNERARIAS = 21;
inline constexpr int ETNIA = 22;
inline constexpr int JORNAIS = 23;
inline constexpr int JUIZES = 24;
inline constexpr int LOCALIDADES = 25;
inline constexpr int MATERNIDADES = 27;
inline constexpr int MODELOS_LIVROE = 30;
inline constexpr int NACIONALIDADES = 32;
inline constexpr int POSTO_INDIGENA = 36;
}  // namespace TiposConsulta

// The rows, by kind number 0 to 38.
const TTipoConsultaF7* TipoConsultaF7(int p_Tipo);
// The fixed WHERE of the acts look-up (kind 3) for those attributions.
QString WhereAtosTJ(const TAtribuicoesCartorio& p_Atribuicoes);

// Sets the panel up as look-up p_Tipo. A kind outside 0 to 38 sets only the
// connection settings.
void ConfiguraConsultaF7(TPnlPesquisa& p_Painel, int p_Tipo, const QString& p_WhereFixo = QString());
