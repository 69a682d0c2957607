#pragma once
// The local lists the death forms complete from: doctors with their CRM,
// places of death and declarants, each a text file in the file-server
// folder that grows with every saved death entry. The office-data cache
// holds one of each; the maintenance dialogs remove entries from the lists
// and rewrite the files.
#include "core/base/DataHora.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct TMemoryMedicos {
    QString NOME, CRM;
    static inline const QString ARQUIVO = QStringLiteral("MEDICOS_CRM.txt");
    // The entry of a file line, cut and trimmed; none for a line to skip.
    static std::optional<TMemoryMedicos> DeCampos(const QStringList& p_Campos);
    QStringList Campos() const;
    bool Duplicado(const TMemoryMedicos& p_Outro) const { return NOME == p_Outro.NOME && CRM == p_Outro.CRM; }
    bool operator==(const TMemoryMedicos&) const = default;
};

struct TMemoryLocalObito {
    QString ESTABELECIMENTO, ENDERECO, NUMEROPREDIO, COMPLEMENTO, BAIRRO, CODCIDADE;
    static inline const QString ARQUIVO = QStringLiteral("LOCAL_OBITO.txt");
    static std::optional<TMemoryLocalObito> DeCampos(const QStringList& p_Campos);
    QStringList Campos() const;
    bool Duplicado(const TMemoryLocalObito& p_Outro) const { return *this == p_Outro; }
    bool operator==(const TMemoryLocalObito&) const = default;
};

struct TMemoryDeclarantes {
    QString NOMEDECLARANTE, DDD, TELEFONE, RG_NUMERO, RG_SIGLAORGAO, RG_UF, CNH, CPF, QUALIFICACAO, ENDERECO,
        DECL_CNH_UF, DECL_CTPS_NUM, DECL_CTPS_SERIE, DECL_CTPS_UF;
    TDateTime DECL_RG_EXPEDICAO, DECL_CNH_EXPEDICAO;
    static inline const QString ARQUIVO = QStringLiteral("DECLARANTES.txt");
    static std::optional<TMemoryDeclarantes> DeCampos(const QStringList& p_Campos);
    QStringList Campos() const;
    // Phone, address, qualification, work card and dates do not count.
    bool Duplicado(const TMemoryDeclarantes& p_Outro) const;
    bool operator==(const TMemoryDeclarantes& p_Outro) const
    {
        return Campos() == p_Outro.Campos();
    }
};

// One list and its file.
template <class T>
class TListaLocal {
public:
    explicit TListaLocal(QString p_Pasta = QString()) : m_Pasta(std::move(p_Pasta)) {}
    void DefinePasta(const QString& p_Pasta) { m_Pasta = p_Pasta; }
    QString Arquivo() const { return m_Pasta + T::ARQUIVO; }

    // The entries in file order; a maintenance dialog removes from them.
    std::vector<T>& Itens() { return m_Itens; }
    // Loads the file (creating it empty when missing) and answers the first
    // field of each entry, in list order: a name's position is its entry's.
    QStringList Carrega();
    // Adds a new entry (the arguments trimmed; cut in memory, whole in the
    // file). True when it was new and the file took its line.
    bool Acrescenta(const QStringList& p_Campos);
    // Writes the file again without the entries removed from the list since
    // it was loaded (lines other workstations added meanwhile stay), then
    // empties the list until the next load.
    bool GravaManutencao();
    // The entry at a list position, none outside the list.
    const T* Item(int p_Posicao) const
    {
        return p_Posicao >= 0 && p_Posicao < int(m_Itens.size()) ? &m_Itens[size_t(p_Posicao)] : nullptr;
    }

private:
    QString m_Pasta;
    std::vector<T> m_Itens;
    std::vector<T> m_Carregados;  // as loaded, to tell what the clerk removed
};

// The three lists of the office-data cache, in the file-server folder.
class TListasLocais {
public:
    // p_Pasta ends with a separator; empty: the file-server folder of the connection state.
    explicit TListasLocais(const QString& p_Pasta = QString());

    TListaLocal<TMemoryMedicos> ListaMedicos;
    TListaLocal<TMemoryLocalObito> ListaLocaisObito;
    TListaLocal<TMemoryDeclarantes> ListaDeclarantes;

    QStringList CarregaMedicos() { return ListaMedicos.Carrega(); }
    QStringList CarregaLocalObito() { return ListaLocaisObito.Carrega(); }
    QStringList CarregaDeclarante() { return ListaDeclarantes.Carrega(); }
    // The CRM of the doctor at that position; empty outside the list.
    QString RetornaCRMMedido(int p_Posicao) const;
    void GravaMedicoCRM(const QString& p_Nome, const QString& p_CRM);
    // A place needs its establishment and address.
    void GravaLocalObito(const QString& p_Estabelecimento, const QString& p_Endereco, const QString& p_NumeroPredio,
                         const QString& p_Complemento, const QString& p_Bairro, const QString& p_CodCidade);
    // A declarant needs a name.
    void GravaDeclarante(const TMemoryDeclarantes& p_Declarante);
    void GravaManutencaoListaMedicosCRM() { ListaMedicos.GravaManutencao(); }
    void GravaManutListaLocalObito() { ListaLocaisObito.GravaManutencao(); }
    void GravaManutListaDeclarante() { ListaDeclarantes.GravaManutencao(); }
};
