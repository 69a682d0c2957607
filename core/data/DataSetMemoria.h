#pragma once
// The program's client dataset: every row of a query is fetched when it is
// opened and kept in memory, so the rows outlive the connection and the
// server module that delivered them. Fields are typed and null-aware, keep
// the size and the required flag of their column, and can be defined before
// the first open (the dataset then keeps exactly those fields).
#include "core/data/FbCliente.h"
#include "core/base/DataHora.h"
#include "core/base/Moeda.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class TDataSetMemoria;

class EDataSetMemoria : public std::runtime_error {
public:
    explicit EDataSetMemoria(const QString& p_Mensagem)
        : std::runtime_error(p_Mensagem.toStdString())
        , m_Mensagem(p_Mensagem)
    {
    }
    QString Mensagem() const { return m_Mensagem; }

private:
    QString m_Mensagem;
};

// Where a dataset gets its rows: a provider, by name, runs the command text
// and fills the dataset (the server module is one).
class IProvedorDados {
public:
    virtual ~IProvedorDados() = default;
    virtual void ForneceDados(const QString& p_NomeProvedor, const QString& p_TextoComando,
                              TDataSetMemoria& p_Destino) = 0;
};

struct TDefinicaoCampo {
    QString nome{};
    TTipoColuna tipo = TTipoColuna::Texto;
    int tamanho = 0;   // characters of a text field; 0 without a limit
    int escala = 0;    // decimal places of a scaled number
    bool obrigatorio = false;
    QString tabela{};  // table and column it comes from, when known
    QString campo{};
};

// One field of the dataset; reads and writes the current row.
class TCampoMemoria {
public:
    TCampoMemoria(TDataSetMemoria& p_DataSet, int p_Indice, const TDefinicaoCampo& p_Definicao);

    const QString& Nome() const { return m_Def.nome; }
    TTipoColuna Tipo() const { return m_Def.tipo; }
    int Tamanho() const { return m_Def.tamanho; }
    int Escala() const { return m_Def.escala; }
    bool Obrigatorio() const { return m_Def.obrigatorio; }
    void DefineObrigatorio(bool p_Obrigatorio) { m_Def.obrigatorio = p_Obrigatorio; }
    const TDefinicaoCampo& Definicao() const { return m_Def; }
    int Indice() const { return m_Indice; }

    bool Nulo() const;
    // The stored value: QString, int/qlonglong, TNumeroEscalado, double,
    // QDate, QTime, QDateTime, bool or QByteArray; invalid for NULL.
    QVariant ValorBruto() const;
    // The same, with scaled numbers as double.
    QVariant Valor() const;

    QString ComoTexto() const;        // NULL gives ""
    int ComoInteiro() const;          // NULL gives 0; raises for text that is no number
    qint64 ComoInteiro64() const;
    double ComoDouble() const;
    TDateTime ComoDataHora() const;   // NULL gives the empty date
    Currency ComoMoeda() const;
    bool ComoBooleano() const;
    QByteArray ComoBytes() const;
    // Text shown in a grid: dates dd/MM/yyyy, decimal comma.
    QString TextoExibicao() const;
    // The same texts for a value of this field taken from any row.
    QString TextoDe(const QVariant& p_ValorBruto) const;
    QString TextoExibicaoDe(const QVariant& p_ValorBruto) const;

    // Only while the dataset is appending or editing. Text longer than the
    // field's size is cut to it; values are converted to the field's type.
    void DefineValor(const QVariant& p_Valor);
    void DefineDataHora(TDateTime p_Valor);  // the empty date stores NULL
    void DefineMoeda(Currency p_Valor);
    void DefineNulo();

    // A read-only field refuses every write; a hidden one leaves the grids.
    bool SomenteLeitura() const { return m_SomenteLeitura; }
    void DefineSomenteLeitura(bool p_SomenteLeitura) { m_SomenteLeitura = p_SomenteLeitura; }
    bool Visivel() const { return m_Visivel; }
    void DefineVisivel(bool p_Visivel) { m_Visivel = p_Visivel; }
    // When set, the text shown for a value comes from here instead.
    using TTextoCampo = std::function<QString(const TCampoMemoria& p_Campo, const QVariant& p_ValorBruto)>;
    void DefineAoObterTexto(TTextoCampo p_AoObterTexto) { m_AoObterTexto = std::move(p_AoObterTexto); }
    bool TemAoObterTexto() const { return bool(m_AoObterTexto); }

private:
    friend class TDataSetMemoria;
    TDataSetMemoria& m_DataSet;
    int m_Indice;
    TDefinicaoCampo m_Def;
    bool m_SomenteLeitura = false;
    bool m_Visivel = true;
    TTextoCampo m_AoObterTexto;
};

class TDataSetMemoria {
public:
    enum class TEstado { Inativo, Navegacao, Insercao, Edicao };

    // What observers (the grid model) are told.
    enum class TEvento { Estrutura, RegistroIncluido, RegistroAlterado, RegistroExcluido, Cursor, Destruido };
    using TObservador = std::function<void(TEvento p_Evento, int p_Linha)>;

    TDataSetMemoria();
    ~TDataSetMemoria();
    TDataSetMemoria(const TDataSetMemoria&) = delete;
    TDataSetMemoria& operator=(const TDataSetMemoria&) = delete;

    // Source of the rows (not owned), its provider name and the command text.
    void DefineServidor(IProvedorDados* p_Servidor) { m_Servidor = p_Servidor; }
    IProvedorDados* Servidor() const { return m_Servidor; }
    void DefineNomeProvedor(const QString& p_Nome) { m_NomeProvedor = p_Nome; }
    const QString& NomeProvedor() const { return m_NomeProvedor; }
    void DefineTextoComando(const QString& p_Sql) { m_TextoComando = p_Sql; }
    const QString& TextoComando() const { return m_TextoComando; }

    // Asks the provider for the rows of the command text. Open again reads
    // them afresh. Errors (EFirebird, EDataSetMemoria) pass to the caller and
    // leave the dataset closed.
    void Abre();
    void Fecha();
    bool Ativo() const { return m_Estado != TEstado::Inativo; }
    TEstado Estado() const { return m_Estado; }

    // Reads every row of an opened command into the dataset and opens it.
    void CarregaDoComando(TComandoFirebird& p_Comando);

    // Fields defined ahead of the first open; they stay after a close.
    void DefineCampos(const std::vector<TDefinicaoCampo>& p_Campos);
    void LimpaCampos();  // closes and forgets every field
    // Opens the dataset empty with the defined fields.
    void CriaDataSet();

    int NumeroCampos() const { return int(m_Campos.size()); }
    TCampoMemoria& Campo(int p_Indice) const;
    TCampoMemoria* ProcuraCampo(const QString& p_Nome) const;  // nullptr when absent; name without case
    TCampoMemoria& CampoPorNome(const QString& p_Nome) const;  // raises when absent

    // Navigation, as a client dataset does it.
    void Primeiro();
    void Ultimo();
    void Proximo();
    void Anterior();
    bool Fim() const { return m_Fim; }        // after Proximo past the last row, Ultimo, or empty
    bool Inicio() const { return m_Inicio; }  // after Anterior past the first row, Primeiro, or empty
    int QuantidadeRegistros() const;
    bool Vazio() const { return QuantidadeRegistros() == 0; }
    int NumeroRegistro() const;               // 1-based; 0 when empty or closed
    void DefineNumeroRegistro(int p_Numero);  // 1-based

    // Editing in memory.
    void Adiciona();  // appends an empty row and makes it current
    void Edita();
    void Grava();     // checks required fields; raises, staying in the state, when one is NULL
    void Cancela();
    void Exclui();

    // What happened to each row since it was read (or since the last
    // ConfirmaAlteracoes): a form that writes its rows at its own save writes
    // only these. A deleted row that was read keeps its values here; one that
    // was appended and deleted again leaves no trace.
    enum class TEstadoLinha { Inalterada, Inserida, Modificada };
    TEstadoLinha EstadoLinha() const { return EstadoLinhaEm(m_Atual); }
    TEstadoLinha EstadoLinhaEm(int p_Linha) const;
    bool TemAlteracoes() const;
    int QuantidadeExcluidos() const { return int(m_Excluidos.size()); }
    QVariant ValorExcluido(int p_Excluido, const QString& p_Campo) const;
    // Every row counts as read; the deleted ones are forgotten.
    void ConfirmaAlteracoes();

    // Value of any row without moving the cursor (the grid model reads these).
    QVariant ValorEm(int p_Linha, int p_Coluna) const;
    const TCampoMemoria& CampoDe(int p_Coluna) const { return *m_Campos[p_Coluna]; }

    int AdicionaObservador(TObservador p_Observador);
    void RemoveObservador(int p_Id);

private:
    friend class TCampoMemoria;

    // One value of a row in 16 bytes: numbers, dates and times in place;
    // text as the Latin-1 bytes the database sent (up to 8 in place, longer
    // ones in the dataset's own blocks, where equal texts of one column in
    // consecutive rows share their bytes) until a caller asks for a QString;
    // anything else in a side list. The blocks live until the dataset
    // closes, so a cell copies as plain bytes.
    struct TCelula {
        union {
            qint64 inteiro = 0;
            double real;
            const char* bytes;
            char curto[8];
            struct {
                qint32 dia;
                qint32 ms;
            } dh;
        } u;
        quint32 tamanho = 0;
        quint8 tipo = 0;
        quint8 extra = 0;
    };
    struct TArmazem;

    void MontaCampos(const std::vector<TDefinicaoCampo>& p_Defs);
    void Avisa(TEvento p_Evento, int p_Linha);
    void ExigeAtivo() const;
    void ExigeEdicao() const;
    void DefineCelula(int p_Coluna, const QVariant& p_Valor);
    const TCelula* CelulaAtual(int p_Coluna) const;
    QVariant ValorDe(const TCelula& p_Celula) const;
    TCelula CelulaDe(const QVariant& p_Valor);
    TCelula CelulaTexto(const char* p_Dados, qsizetype p_Tamanho);
    void LimpaArmazem();

    IProvedorDados* m_Servidor = nullptr;
    QString m_NomeProvedor;
    QString m_TextoComando;

    std::vector<std::unique_ptr<TCampoMemoria>> m_Campos;
    QHash<QString, int> m_IndicePorNome;  // upper-case name
    bool m_CamposDefinidos = false;

    // Rows one after another, NumeroCampos() cells each; in blocks, so that
    // loading never copies what it has read.
    std::deque<TCelula> m_Valores;
    std::unique_ptr<TArmazem> m_Armazem;
    int m_Linhas = 0;
    int m_Atual = -1;
    bool m_Fim = true;
    bool m_Inicio = true;
    TEstado m_Estado = TEstado::Inativo;
    std::vector<TCelula> m_CopiaEdicao;
    // Empty while no row changed, so a load pays nothing for it.
    std::vector<TEstadoLinha> m_EstadoLinhas;
    std::vector<std::vector<TCelula>> m_Excluidos;
    void MarcaLinha(int p_Linha, TEstadoLinha p_Estado);

    std::vector<std::pair<int, TObservador>> m_Observadores;
    int m_ProximoObservador = 1;
};
