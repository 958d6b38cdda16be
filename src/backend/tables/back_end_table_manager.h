#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/models/equipment_model.h"
#include "backend/models/param_base.h"
#include "data/config/names.h"
#include "engine/async/container.h"
#include "engine/async/promise.h"
#include "engine/core/ordered_map.h"

namespace ww {

class Reply;

/// Moves the eight row models to and from their tables. A failed write is never sent again: its hook leads back to the
/// start-up screen, whose reload drops what was not written.
class BackEndTableManager final : public Service {
public:
    using Resume = std::function<void()>;
    using ErrorHandler = std::function<void(const std::exception& error, int triedCount, const Resume& onResolve)>;

    struct ErrorUpdateData {
        std::string tableName;
        Param param;
    };

    /// The rows of the models and the gathered updates at one moment, for a claim that is refused to return to.
    struct Checkpoint {
        std::vector<Param> rows;
        std::vector<TransactionValue> queue;
        /// The pieces themselves, which cells and slots tell apart by pointer.
        std::vector<EquipmentPtr> equipment;
    };

    void Initialize() override;
    void Dispose() override { _inDates.Clear(); }

    /// One promise per table. Drops every unsent change, and the answers of any earlier load.
    std::vector<Promise<>> LoadAllTables();
    /// One promise for each table in which the last load found no row.
    std::vector<Promise<>> InsertTablesIfEmpty();
    /// Throws before the table is loaded.
    const std::string& GetTableInDate(const std::string& tableName) const;
    const ParamBase& GetModel(const std::string& tableName) const { return *_models.At(tableName); }

    /// Writes columns of one table now. Those of them that also wait for a transaction take the new value there.
    /// While a claim is on its way the write waits for it (see `ReceivePostWithTransaction`). A table without a row,
    /// here and in a transaction, fails the write as a refusal would, without sending it.
    Promise<> UpdateMyTable(const std::string& tableName, const Param& param, int triedCount = 3,
                            bool isIgnoreQuit = false);
    /// Gathers columns for the next transaction, whoever sends it. Later values win.
    void AddTransactionUpdate(const std::string& tableName, const Param& param);
    /// Sends all that is gathered, to succeed or fail as one. Resolves at once when there is nothing. While a claim is
    /// on its way the write waits for it, with what was gathered until now.
    Promise<> RunTransactionWrite(int triedCount = 0, Resume onResolveIfError = {}, bool ignorePopup = false);
    Checkpoint SaveCheckpoint() const;
    /// Claims the mail and sends all that is gathered with it, also when that is nothing: the service takes both or
    /// neither. A refusal rejects with the message `failure`, and puts back what the claim changed since `before`: the
    /// models' columns, and the updates that were gathered then, which wait again for the next transaction. Observers
    /// of the models hear the columns go back, but what they change in return is undone, as a clock that would take
    /// the fall for a spend. Only a maintenance or a blocked account also reaches `OnUpdateErrorAction`.
    ///
    /// Until the answer every other write waits, since it would carry the claim's items from the models: it is sent
    /// when the claim has settled, in the order asked for, with its columns as the models have them then. A maintenance
    /// refusal sends none of them, and a load rejects them all. A second claim in the meantime is refused at once.
    Promise<> ReceivePostWithTransaction(const std::string& postInDate, const std::string& failure,
                                         const Checkpoint& before);
    /// Changes the player's nickname and sends all that is gathered with it, as `ReceivePostWithTransaction` claims a
    /// mail: the service takes both or neither, a refusal puts back what changed since `before`, and every other write
    /// waits for the answer.
    Promise<> ChangeNicknameWithTransaction(const std::string& nickname, const std::string& failure,
                                            const Checkpoint& before);
    /// Puts back what changed since `before`, as a refused claim does, for a claim that is not sent at all.
    void ReturnTo(const Checkpoint& before) { Undo(ChangedSince(before), before); }
    /// For a save that failed after the models had taken its changes, when `saved` is what the service holds: puts the
    /// models back to it, drops all that is gathered, and sends nothing more until the next load, to which the failure
    /// leads. Every update and transaction asked for until then rejects unsent, so that none carries a part of the lost
    /// save.
    void ReturnToSavedUntilLoad(const Checkpoint& saved);

    /// `UpdateMyTable` and `AddTransactionUpdate` with the present values of the table's own model.
    Promise<> WriteColumns(const std::string& tableName, const std::vector<std::string>& columns);
    void QueueColumns(const std::string& tableName, const std::vector<std::string>& columns);

    const std::optional<ErrorUpdateData>& FailedUpdate() const { return _failedUpdate; }
    const std::vector<TransactionValue>& FailedTransaction() const { return _failedTransaction; }
    void ResetErrorData();
    /// The models may differ from the server until the next load.
    bool HasWriteFailedSinceLoad() const { return _hasWriteFailed; }
    /// Subscribes to `OnUpdateErrorAction`. A failure since the last load that nobody heard is handed over at once.
    void AddUpdateErrorHandler(const Tracked* owner, ErrorHandler handler);
    /// For a change to the models that could not be written for an error of the game's own: it is heard as a failed
    /// transaction is, so that the start-up screen reloads what the service holds.
    void FailUnsent(const std::exception& error);
    /// A request that is not a save, refused so that only a new sign-in gets past it, is heard as a failed save is:
    /// it leads to a new sign-in, or to the notice of the maintenance or the block. Returns whether it was.
    bool FailRequest(const std::exception& error);

    /// Hears of each failed write, with its attempt count, before the write's promise rejects.
    Event<const std::exception&, int, const Resume&> OnUpdateErrorAction;
    /// A load has begun: whatever was remembered of the old rows is void.
    Event<> OnReload;

private:
    /// Of one table, the columns that differ from a checkpoint: as they were there, and as they became.
    struct Change {
        Param was;
        Param became;
    };

    /// A write asked for while a claim is on its way.
    struct HeldWrite {
        /// Of a single update; empty for a transaction.
        std::string tableName;
        std::vector<std::string> columns;
        /// What a transaction found gathered, of which only the columns count.
        std::vector<TransactionValue> gathered;
        int triedCount = 0;
        bool isQuiet = false;
        Resume onResolve;
        Promise<> settled;
    };

    /// Sends the request that carries the gathered updates, with its completion.
    using Sender = std::function<void(const std::vector<TransactionValue>& values, const Reply& reply)>;

    std::vector<Param> Rows() const;
    /// The road of a claim, for any request that writes the gathered updates with it.
    Promise<> SendWithTransaction(const Sender& send, const std::string& failure, const Checkpoint& before);
    OrderedMap<std::string, Change> ChangedSince(const Checkpoint& before) const;
    void Undo(const OrderedMap<std::string, Change>& changed, const Checkpoint& before);
    Promise<> SendUpdate(const std::string& tableName, const Param& param, int triedCount, bool isIgnoreQuit);
    Promise<> SendTransaction(int triedCount, const Resume& onResolveIfError, bool ignorePopup);
    /// Ends the claim's wait: sends what waited for it, or rejects it all with `refusal`.
    void Release(const std::exception_ptr& refusal = {});
    Promise<> FailWrite(const BackEndException& error, int triedCount, const Resume& onResolve, bool tell,
                        const Lifetime& load);
    /// For a write that meets a table without a row, which is not sent.
    Promise<> FailWithoutRow(const std::string& tableName, int triedCount, const Resume& onResolve, bool tell);
    /// Raises the hook now, or for the first handler to come.
    template <class Failure>
    void Tell(const Failure& error, int triedCount, const Resume& onResolve);
    Promise<> LoadTable(const std::string& tableName);
    void ResetToDefaults(const std::string& tableName);
    TransactionValue* FindQueued(const std::string& tableName);
    /// The columns of `param` that wait for a transaction take its values.
    void RefreshQueued(const std::string& tableName, const Param& param);

    Inject<BackEndClient> _client;
    OrderedMap<std::string, ParamBase*> _models;
    EquipmentModel* _equipment = nullptr;
    OrderedMap<std::string, std::string> _inDates;
    std::vector<std::string> _emptyTables;
    std::vector<TransactionValue> _transactionQueue;
    std::optional<ErrorUpdateData> _failedUpdate;
    std::vector<TransactionValue> _failedTransaction;
    bool _hasWriteFailed = false;
    /// Set by `ReturnToSavedUntilLoad`.
    bool _sendsNothingUntilLoad = false;
    /// Raises the failure that found no handler.
    std::function<void()> _unheardFailure;
    /// Owns the continuations of the newest load, so that the next load ends them.
    std::optional<Tracked> _load;
    /// There while a claim is on its way: the writes that wait for its answer, oldest first.
    std::optional<std::vector<HeldWrite>> _held;
};

}  // namespace ww
