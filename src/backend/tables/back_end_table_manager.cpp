#include "backend/tables/back_end_table_manager.h"

#include <algorithm>
#include <utility>

#include "backend/reply.h"
#include "backend/tables/default_config.h"
#include "data/rogue_like_util.h"
#include "data/sheet/rows.h"
#include "engine/text/number_text.h"
#include "services/client/back_end_extensions.h"
#include "services/client/typed_value.h"

namespace ww {
namespace {

Error NoRowError(const std::string& tableName) {
    return Error("일치하는 inDate가 없습니다. tableName: " + tableName);
}

Error UnsentError() {
    return Error("nothing is sent until the tables are loaded again");
}

std::vector<std::string> ColumnsOf(const Param& param) {
    std::vector<std::string> columns;
    for (const auto& column : param.items()) columns.push_back(column.key());
    return columns;
}

std::optional<int> CountIn(const Json& cell) {
    if (cell.is_number_integer()) return cell.get<int>();
    return cell.is_string() ? TryParseInt(cell.get<std::string>()) : std::nullopt;
}

/// A column without what a change made of it: a count keeps whatever else it gained or lost meanwhile, as energy that
/// refilled; anything else is as it was.
Json TakenBack(const Json& was, const Json& became, const Json& now) {
    const std::optional<int> before = CountIn(was), after = CountIn(became), present = CountIn(now);
    if (!before || !after || !present) return was;
    const int count = *present - (*after - *before);
    return was.is_string() ? Json(std::to_string(count)) : Json(count);
}

}  // namespace

void BackEndTableManager::Initialize() {
    const Container& container = Container::Current();
    _models = {
        {TableNames::player, &container.Resolve<PlayerModel>()},
        {TableNames::upgrade, &container.Resolve<UpgradeModel>()},
        {TableNames::equipment, &container.Resolve<EquipmentModel>()},
        {TableNames::consumable, &container.Resolve<ConsumableModel>()},
        {TableNames::quest, &container.Resolve<QuestModel>()},
        {TableNames::daily, &container.Resolve<DailyModel>()},
        {TableNames::ranking, &container.Resolve<RankingModel>()},
        {TableNames::purchase, &container.Resolve<PurchaseModel>()},
    };
    _equipment = &container.Resolve<EquipmentModel>();
    for (const std::string& tableName : _models.Keys()) ResetToDefaults(tableName);
}

std::vector<Promise<>> BackEndTableManager::LoadAllTables() {
    _load.emplace();
    _emptyTables.clear();
    _inDates.Clear();
    _transactionQueue.clear();
    _hasWriteFailed = false;
    _sendsNothingUntilLoad = false;
    _unheardFailure = nullptr;
    OnReload.Invoke();
    // What waited for a claim of the rows that are now dropped would write them over the new ones.
    Release(std::make_exception_ptr(Error("the tables were loaded again before the write was sent")));

    std::vector<Promise<>> loads;
    for (const std::string& tableName : _models.Keys()) loads.push_back(LoadTable(tableName));
    return loads;
}

Promise<> BackEndTableManager::LoadTable(const std::string& tableName) {
    const Reply reply("테이블 로드 실패");
    _client->GetMyRow(tableName, reply);
    return reply.Then(&*_load, [this, tableName](const BackEndAnswer& answer) {
        if (answer.Rows().empty()) {
            // The model may still hold the account that was signed in before.
            ResetToDefaults(tableName);
            _emptyTables.push_back(tableName);
            return;
        }
        const std::string inDate = BackEndExtensions::GetInDateInArray(answer, 0);
        Within(fmt::format("table \"{}\"", tableName), [&] { _models.At(tableName)->SyncWithRow(answer.Rows()[0]); });
        _inDates.TryAdd(tableName, inDate);
    });
}

std::vector<Promise<>> BackEndTableManager::InsertTablesIfEmpty() {
    std::vector<Promise<>> inserts;
    for (const std::string& tableName : _emptyTables) {
        const Reply reply("테이블 Insert 실패");
        _client->InsertRow(tableName, GetModel(tableName).GetParam(), reply);
        inserts.push_back(reply.Then(&*_load, [this, tableName](const BackEndAnswer& answer) {
            _inDates.TryAdd(tableName, answer.value.at("inDate"));
            std::erase(_emptyTables, tableName);
        }));
    }
    return inserts;
}

const std::string& BackEndTableManager::GetTableInDate(const std::string& tableName) const {
    if (!_inDates.Contains(tableName)) throw NoRowError(tableName);
    return _inDates.At(tableName);
}

Promise<> BackEndTableManager::UpdateMyTable(const std::string& tableName, const Param& param, int triedCount,
                                             bool isIgnoreQuit) {
    if (triedCount >= 1) _failedUpdate.reset();
    if (_sendsNothingUntilLoad) return Promise<>::Rejected(UnsentError());
    if (!_inDates.Contains(tableName)) {
        _failedUpdate = {tableName, param};
        return FailWithoutRow(tableName, triedCount + 1, {}, !isIgnoreQuit);
    }
    if (!_held) return SendUpdate(tableName, param, triedCount, isIgnoreQuit);

    _held->push_back(
        {.tableName = tableName, .columns = ColumnsOf(param), .triedCount = triedCount, .isQuiet = isIgnoreQuit});
    return _held->back().settled;
}

Promise<> BackEndTableManager::SendUpdate(const std::string& tableName, const Param& param, int triedCount,
                                          bool isIgnoreQuit) {
    RefreshQueued(tableName, param);
    const Reply reply;
    _client->UpdateRow(tableName, GetTableInDate(tableName), param, reply);
    return reply.Then(this, [=, this, load = _load->Life()](const BackEndAnswer& answer) {
        if (answer.IsSuccess()) return Promise<>::Resolved();
        _failedUpdate = {tableName, param};
        return FailWrite({"테이블 Update 실패" + tableName, answer}, triedCount + 1, {}, !isIgnoreQuit, load);
    });
}

void BackEndTableManager::AddTransactionUpdate(const std::string& tableName, const Param& param) {
    if (TransactionValue* queued = FindQueued(tableName))
        queued->param.update(param);
    else
        // Without a row the transaction that carries it fails whole, when it is sent.
        _transactionQueue.push_back({tableName, _inDates.ValueOr(tableName), param});
}

Promise<> BackEndTableManager::RunTransactionWrite(int triedCount, Resume onResolveIfError, bool ignorePopup) {
    if (triedCount >= 1) _failedTransaction.clear();
    if (_sendsNothingUntilLoad) return Promise<>::Rejected(UnsentError());
    if (!_held) return SendTransaction(triedCount, onResolveIfError, ignorePopup);

    _held->push_back({.gathered = std::exchange(_transactionQueue, {}),
                      .triedCount = triedCount,
                      .isQuiet = ignorePopup,
                      .onResolve = std::move(onResolveIfError)});
    return _held->back().settled;
}

Promise<> BackEndTableManager::SendTransaction(int triedCount, const Resume& onResolveIfError, bool ignorePopup) {
    if (_transactionQueue.empty()) return Promise<>::Resolved();

    // What is gathered from here on belongs to the next transaction.
    const std::vector<TransactionValue> values = std::exchange(_transactionQueue, {});
    if (const auto rowless = std::ranges::find(values, "", &TransactionValue::inDate); rowless != values.end()) {
        if (!ignorePopup) _failedTransaction = values;
        return FailWithoutRow(rowless->table, triedCount + 1, onResolveIfError, !ignorePopup);
    }
    const Reply reply;
    _client->TransactionWrite(values, reply);
    return reply.Then(this, [=, this, load = _load->Life()](const BackEndAnswer& answer) {
        if (answer.IsSuccess()) return Promise<>::Resolved();
        if (!ignorePopup) _failedTransaction = values;
        return FailWrite({"TransactionErr", answer}, triedCount + 1, onResolveIfError, !ignorePopup, load);
    });
}

template <class Failure>
void BackEndTableManager::Tell(const Failure& error, int triedCount, const Resume& onResolve) {
    const auto raise = [=, this] { OnUpdateErrorAction.Invoke(error, triedCount, onResolve); };
    if (OnUpdateErrorAction.Empty())
        _unheardFailure = raise;
    else
        raise();
}

std::vector<Param> BackEndTableManager::Rows() const {
    std::vector<Param> rows;
    for (const ParamBase* model : _models.Values()) rows.push_back(model->GetParam());
    return rows;
}

BackEndTableManager::Checkpoint BackEndTableManager::SaveCheckpoint() const {
    return {.rows = Rows(), .queue = _transactionQueue, .equipment = _equipment->equipmentList};
}

Promise<> BackEndTableManager::ReceivePostWithTransaction(const std::string& postInDate, const std::string& failure,
                                                          const Checkpoint& before) {
    return SendWithTransaction(
        [this, postInDate](const std::vector<TransactionValue>& values, const Reply& reply) {
            _client->ReceivePostItem(postInDate, values, reply);
        },
        failure, before);
}

Promise<> BackEndTableManager::ChangeNicknameWithTransaction(const std::string& nickname, const std::string& failure,
                                                             const Checkpoint& before) {
    return SendWithTransaction(
        [this, nickname](const std::vector<TransactionValue>& values, const Reply& reply) {
            _client->UpdateNickname(nickname, values, reply);
        },
        failure, before);
}

Promise<> BackEndTableManager::SendWithTransaction(const Sender& send, const std::string& failure,
                                                   const Checkpoint& before) {
    // Taken now, so that a refusal leaves alone what changes while the claim is on its way.
    const OrderedMap<std::string, Change> changed = ChangedSince(before);
    if (_held) {
        // Its checkpoint holds the items of the claim before it, which may yet be refused.
        Undo(changed, before);
        return Promise<>::Rejected(
            BackEndException(failure, BackEndAnswer::Failure(status::kConflict, "another claim is on its way")));
    }
    const std::vector<TransactionValue> values = std::exchange(_transactionQueue, {});
    _held.emplace();
    const Reply reply;
    send(values, reply);
    return reply.Then(this, [=, this, load = _load->Life()](const BackEndAnswer& answer) {
        // A load that began after the claim was sent has replaced the models already, and ended the wait.
        if (answer.IsSuccess()) {
            if (load.Alive()) Release();
            return Promise<>::Resolved();
        }
        const BackEndException error(failure, answer);
        if (!load.Alive()) return Promise<>::Rejected(error);
        Undo(changed, before);
        if (!RogueLikeUtil::NeedsNewSignIn(error)) {
            Release();
            return Promise<>::Rejected(error);
        }
        // The game goes back to the start-up screen, whose load drops all that is unsent.
        const Promise<> failed = FailWrite(error, 1, {}, true, load);
        Release(std::make_exception_ptr(error));
        return failed;
    });
}

void BackEndTableManager::Release(const std::exception_ptr& refusal) {
    if (!_held) return;
    const std::vector<HeldWrite> held = std::move(*std::exchange(_held, std::nullopt));
    if (refusal) {
        for (const HeldWrite& write : held) write.settled.Reject(refusal);
        return;
    }
    // All are sent before any of their callers hears, so that what a caller writes next goes after them.
    std::vector<Promise<>> sent;
    for (const HeldWrite& write : held) {
        if (!write.tableName.empty()) {
            sent.push_back(SendUpdate(write.tableName, GetModel(write.tableName).GetParam(write.columns),
                                      write.triedCount, write.isQuiet));
            continue;
        }
        for (const TransactionValue& value : write.gathered) AddTransactionUpdate(value.table, value.param);
        for (TransactionValue& queued : _transactionQueue)
            queued.param = GetModel(queued.table).GetParam(ColumnsOf(queued.param));
        sent.push_back(SendTransaction(write.triedCount, write.onResolve, write.isQuiet));
    }
    for (size_t index = 0; index < held.size(); ++index) held[index].settled.Follow(sent[index]);
}

void BackEndTableManager::ReturnToSavedUntilLoad(const Checkpoint& saved) {
    ReturnTo(saved);
    _transactionQueue.clear();
    _sendsNothingUntilLoad = true;
}

OrderedMap<std::string, BackEndTableManager::Change> BackEndTableManager::ChangedSince(const Checkpoint& before) const {
    OrderedMap<std::string, Change> changed;
    for (int index = 0; index < _models.Count(); ++index) {
        const auto& [tableName, model] = _models.EntryAt(index);
        const Param now = model->GetParam();
        Change change{Param::object(), Param::object()};
        for (const auto& column : before.rows.at(index).items()) {
            if (now.at(column.key()) == column.value()) continue;
            change.was[column.key()] = column.value();
            change.became[column.key()] = now.at(column.key());
        }
        if (!change.was.empty()) changed.Add(tableName, std::move(change));
    }
    return changed;
}

void BackEndTableManager::Undo(const OrderedMap<std::string, Change>& changed, const Checkpoint& before) {
    // The updates gathered before the claim wait again, and those gathered since come after them.
    for (const TransactionValue& since : std::exchange(_transactionQueue, before.queue))
        AddTransactionUpdate(since.table, since.param);
    // Every column as it must be afterwards: the claim's as they were before it, all others as they are now.
    std::vector<Param> rows = Rows();
    for (int index = 0; index < _models.Count(); ++index) {
        if (const Change* change = changed.Find(_models.EntryAt(index).first))
            for (Param& row = rows[static_cast<size_t>(index)]; const auto& [name, was] : change->was.items())
                row[name] = TakenBack(was, change->became.at(name), row.at(name));
    }
    // An observer hears a column go back as if the player had spent it, and may change others in return, as the
    // energy clock restarts the refill wait when energy falls below its cap. What never happened calls for nothing,
    // so what the observers change is put back too, until they are still.
    constexpr int kMostPasses = 4;
    for (int pass = 0, restoring = 1; restoring > 0 && pass < kMostPasses; ++pass) {
        restoring = 0;
        for (int index = 0; index < _models.Count(); ++index) {
            const auto& [tableName, model] = _models.EntryAt(index);
            const Param now = model->GetParam();
            Param restored = Param::object();
            for (const auto& [name, value] : rows[static_cast<size_t>(index)].items())
                if (now.at(name) != value) restored[name] = value;
            if (restored.empty()) continue;
            ++restoring;
            model->SyncWithRow(TypedRow(restored));
            // A claim only adds pieces, so those of before are as they were.
            if (tableName == TableNames::equipment && restored.contains(EquipmentParam::equipmentList))
                _equipment->equipmentList = before.equipment;
            RefreshQueued(tableName, restored);
        }
    }
}

Promise<> BackEndTableManager::FailWrite(const BackEndException& error, int triedCount, const Resume& onResolve,
                                         bool tell, const Lifetime& load) {
    // A load that began after the write was sent is already the recovery.
    if (!load.Alive()) return Promise<>::Rejected(error);
    // A quiet write's caller puts the models back itself, so they still agree with the service.
    if (!tell) return Promise<>::Rejected(error);
    _hasWriteFailed = true;
    Tell(error, triedCount, onResolve);
    return Promise<>::Rejected(error);
}

Promise<> BackEndTableManager::FailWithoutRow(const std::string& tableName, int triedCount, const Resume& onResolve,
                                              bool tell) {
    // As the service would refuse it: the caller gives back what the write took, and the hook leads to a reload.
    const Error error = NoRowError(tableName);
    if (tell) {
        _hasWriteFailed = true;
        Tell(error, triedCount, onResolve);
    }
    return Promise<>::Rejected(error);
}

void BackEndTableManager::FailUnsent(const std::exception& error) {
    _hasWriteFailed = true;
    Tell(Error(error.what()), 1, {});
}

bool BackEndTableManager::FailRequest(const std::exception& error) {
    const auto* refusal = dynamic_cast<const BackEndException*>(&error);
    if (!refusal || !RogueLikeUtil::NeedsNewSignIn(*refusal)) return false;
    Tell(*refusal, 1, {});
    return true;
}

void BackEndTableManager::AddUpdateErrorHandler(const Tracked* owner, ErrorHandler handler) {
    OnUpdateErrorAction.Subscribe(owner, std::move(handler));
    if (const auto raise = std::exchange(_unheardFailure, nullptr)) raise();
}

Promise<> BackEndTableManager::WriteColumns(const std::string& tableName, const std::vector<std::string>& columns) {
    return UpdateMyTable(tableName, GetModel(tableName).GetParam(columns));
}

void BackEndTableManager::QueueColumns(const std::string& tableName, const std::vector<std::string>& columns) {
    AddTransactionUpdate(tableName, GetModel(tableName).GetParam(columns));
}

void BackEndTableManager::ResetErrorData() {
    _failedUpdate.reset();
    _failedTransaction.clear();
}

void BackEndTableManager::ResetToDefaults(const std::string& tableName) {
    ParamBase& model = *_models.At(tableName);
    model.ReAllocProperties();
    model.PasteValues(DefaultConfig::Load().RowOf(tableName));
}

TransactionValue* BackEndTableManager::FindQueued(const std::string& tableName) {
    const auto queued = std::ranges::find(_transactionQueue, tableName, &TransactionValue::table);
    return queued == _transactionQueue.end() ? nullptr : &*queued;
}

void BackEndTableManager::RefreshQueued(const std::string& tableName, const Param& param) {
    if (TransactionValue* queued = FindQueued(tableName))
        for (const auto& column : param.items())
            if (queued->param.contains(column.key())) queued->param[column.key()] = column.value();
}

}  // namespace ww
