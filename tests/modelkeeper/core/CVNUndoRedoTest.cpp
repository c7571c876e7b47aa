#include "modelkeeper/core/CVNUndoRedoManager.h"

#include <gtest/gtest.h>

#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/core/CVNUndoRedoCommand.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"

namespace {

struct Fixture {
    Fixture() : log(std::make_shared<std::vector<std::string>>()) {
        db.RegeditReactor(new LoggingReactor(log));
        AddModels(db, {"A", "B", "C"});
        log->clear();
    }
    CVNMObject* Model(int index) { return db.DirectGetProject()->GetModelTable()[index]; }
    std::vector<CString> Keys() {
        std::vector<CString> keys;
        const CVNM_ModelTable& table = db.DirectGetProject()->GetModelTable();
        for (int i = 0; i < table.size(); ++i) keys.push_back(table[i]->GetMgrName());
        return keys;
    }
    CVNDataBase db;
    std::shared_ptr<std::vector<std::string>> log;
};

const std::vector<CString> kABC = {"A", "B", "C"};

TEST(CVNUndoRedo, AddsUndoAndRedoUnderTheSameKey) {
    Fixture f;
    EXPECT_EQ(f.Keys(), (std::vector<CString>{"0", "1", "2"}));
    f.db.SetModifiedFlag(0);
    ASSERT_TRUE(f.db.BeginTransanction("添加"));
    CVNMObject* added = NewModel("D");
    ASSERT_TRUE(f.db.TransAddObject(added, kModelTablePath, 0, 0, nullptr));
    EXPECT_EQ(added->GetModifiedFlag(), 2);
    EXPECT_EQ(ModelNames(f.db), kABC);  // recorded, not yet run
    f.db.Commit();
    EXPECT_EQ(ModelNames(f.db), (std::vector<CString>{"D", "A", "B", "C"}));
    EXPECT_EQ(f.db.GetModifiedFlag(), 1);

    f.db.Undo(1);
    EXPECT_EQ(ModelNames(f.db), kABC);
    EXPECT_TRUE(f.db.CanRedo());
    f.db.Redo(1);
    EXPECT_EQ(ModelNames(f.db), (std::vector<CString>{"D", "A", "B", "C"}));
    EXPECT_EQ(f.Keys(), (std::vector<CString>{"3", "0", "1", "2"}));
    EXPECT_EQ(*f.log, (std::vector<std::string>{"Added project\\m_ModelTable", "PreDelete project\\m_ModelTable\\3",
                                                "PostDelete project\\m_ModelTable\\3", "Added project\\m_ModelTable"}));
}

TEST(CVNUndoRedo, UndoOfDeletePutsTheObjectBackInItsPlace) {
    Fixture f;
    ASSERT_TRUE(f.db.BeginTransanction("删除"));
    CVNMObject* live = f.Model(1);
    ASSERT_TRUE(f.db.TransDeleteObject("project\\m_ModelTable\\1", 0, nullptr));
    EXPECT_EQ(live->GetModifiedFlag(), 3);
    f.db.Commit();
    EXPECT_EQ(ModelNames(f.db), (std::vector<CString>{"A", "C"}));

    f.db.Undo(1);
    EXPECT_EQ(ModelNames(f.db), kABC);
    EXPECT_EQ(f.Keys(), (std::vector<CString>{"0", "1", "2"}));
    f.db.Redo(1);
    EXPECT_EQ(ModelNames(f.db), (std::vector<CString>{"A", "C"}));

    // The first entry of a table whose keys no longer match the positions.
    f.db.Undo(1);
    f.db.BeginTransanction("删除");
    f.db.TransDeleteObject("project\\m_ModelTable\\2", 0, nullptr);
    f.db.Commit();
    f.db.BeginTransanction("删除");
    f.db.TransDeleteObject("project\\m_ModelTable\\0", 0, nullptr);
    f.db.Commit();
    EXPECT_EQ(ModelNames(f.db), (std::vector<CString>{"B"}));
    f.db.Undo(2);
    EXPECT_EQ(ModelNames(f.db), kABC);
    EXPECT_EQ(f.Keys(), (std::vector<CString>{"0", "1", "2"}));
}

TEST(CVNUndoRedo, ModifyUndoesToTheOldCopyAndTellsTheReactors) {
    Fixture f;
    CVNMObject* newData = NewModel("A2");
    ASSERT_TRUE(f.db.BeginTransanction("修改"));
    ASSERT_TRUE(f.db.TransUpdateObject(newData, "project\\m_ModelTable\\0", 0, nullptr));
    EXPECT_EQ(f.Model(0)->GetModifiedFlag(), 1);
    EXPECT_EQ(newData->GetModifiedFlag(), 1);
    EXPECT_EQ(newData->GetNeedSynchronizeFlag(), 1);
    f.db.Commit();
    EXPECT_EQ(f.Model(0)->GetName(), CString("A2"));
    f.db.Undo(1);
    EXPECT_EQ(f.Model(0)->GetName(), CString("A"));
    f.db.Redo(1);
    EXPECT_EQ(f.Model(0)->GetName(), CString("A2"));
    const std::string path = "project\\m_ModelTable\\0";
    EXPECT_EQ(*f.log, (std::vector<std::string>{"PreUpdate " + path, "PostUpdate " + path, "PreUpdate " + path,
                                                "PostUpdate " + path, "PreUpdate " + path, "PostUpdate " + path}));
}

TEST(CVNUndoRedo, CombinedTransactionsUndoInReverseSeveralStepsDeep) {
    Fixture f;
    f.db.BeginTransanction("组合");
    f.db.TransAddObject(NewModel("D"), kModelTablePath, -1, 0, nullptr);
    f.db.TransAddObject(NewModel("E"), kModelTablePath, -1, 0, nullptr);
    f.db.TransDeleteObject("project\\m_ModelTable\\0", 0, nullptr);
    f.db.Commit();
    EXPECT_EQ(ModelNames(f.db), (std::vector<CString>{"B", "C", "D", "E"}));
    f.db.BeginTransanction("修改");
    f.db.TransUpdateObject(std::vector<CVNMObject*>{NewModel("B2"), NewModel("C2")},
                           {"project\\m_ModelTable\\1", "project\\m_ModelTable\\2"}, 0, nullptr);
    f.db.Commit();
    EXPECT_EQ(ModelNames(f.db), (std::vector<CString>{"B2", "C2", "D", "E"}));

    f.db.Undo(2);
    EXPECT_EQ(ModelNames(f.db), kABC);
    f.db.Redo(2);
    EXPECT_EQ(ModelNames(f.db), (std::vector<CString>{"B2", "C2", "D", "E"}));
    EXPECT_TRUE(f.db.Undo(5));  // three steps on the stack
    EXPECT_TRUE(ModelNames(f.db).empty());
    EXPECT_FALSE(f.db.CanUndo());
    f.db.Redo(3);
    EXPECT_EQ(ModelNames(f.db), (std::vector<CString>{"B2", "C2", "D", "E"}));

    // A new commit after an undo drops the redo side.
    f.db.Undo(1);
    AddModels(f.db, {"F"});
    EXPECT_FALSE(f.db.CanRedo());
    EXPECT_EQ(ModelNames(f.db), (std::vector<CString>{"B", "C", "D", "E", "F"}));
}

TEST(CVNUndoRedo, TransOperationsNeedAnOpenTransaction) {
    Fixture f;
    CVNMObject* model = NewModel("D");
    EXPECT_FALSE(f.db.TransAddObject(model, kModelTablePath, -1, 0, nullptr));
    EXPECT_EQ(model->GetModifiedFlag(), 1);  // untouched, still the caller's
    delete model;
    CVNMObject* newData = NewModel("X");
    EXPECT_FALSE(f.db.TransUpdateObject(newData, "project\\m_ModelTable\\0", 0, nullptr));
    delete newData;
    EXPECT_FALSE(f.db.TransDeleteObject("project\\m_ModelTable\\0", 0, nullptr));
    EXPECT_FALSE(f.db.TransDeleteObject(std::vector<CString>{"project\\m_ModelTable\\0"}, 0, nullptr));
    EXPECT_FALSE(f.db.TransAddObject(std::vector<CVNMObject*>{}, {}, -1, 0, nullptr));
    EXPECT_EQ(f.Model(0)->GetModifiedFlag(), 2);  // as the first add left it
    EXPECT_EQ(ModelNames(f.db), kABC);
    f.db.Undo(1);  // only the fixture's step was on the stack
    EXPECT_TRUE(ModelNames(f.db).empty());
}

TEST(CVNUndoRedo, TransactionEdgeCases) {
    Fixture f;
    EXPECT_TRUE(f.db.Commit());  // nothing open
    ASSERT_TRUE(f.db.BeginTransanction("一"));
    EXPECT_FALSE(f.db.BeginTransanction("二"));
    EXPECT_FALSE(f.db.TransDeleteObject("project\\m_ModelTable\\9", 0, nullptr));
    EXPECT_FALSE(f.db.TransDeleteObject(std::vector<CString>{"project\\x", "project\\y"}, 0, nullptr));
    CVNMObject* newData = NewModel("X");
    EXPECT_FALSE(f.db.TransUpdateObject(newData, "project\\m_ModelTable\\9", 0, nullptr));
    delete newData;
    f.db.Commit();  // an empty transaction leaves the stack as it was
    f.db.Undo(1);
    EXPECT_TRUE(ModelNames(f.db).empty());
    EXPECT_FALSE(f.db.CanUndo());
}

TEST(CVNUndoRedo, ListCommandCountsTheStepsStillToCome) {
    struct Probe : CVNUndoRedoCommand {
        Probe(const CVNUndoRedoListCommand*& list, std::vector<int>& seen) : m_list(list), m_seen(seen) {}
        void Excute() override { m_seen.push_back(m_list->GetResidualStepNum()); }
        void UnExcute() override { m_seen.push_back(-m_list->GetResidualStepNum()); }
        const CVNUndoRedoListCommand*& m_list;
        std::vector<int>& m_seen;
    };
    std::vector<int> seen;
    const CVNUndoRedoListCommand* current = nullptr;
    CVNUndoRedoListCommand list;
    current = &list;
    for (int i = 0; i < 3; ++i) list.AddCommand(new Probe(current, seen));
    list.Excute();
    list.UnExcute();
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0, -2, -1, 0}));

    CVNComboUndoRedoCommand combo;  // refers to the list's commands only
    std::vector<int> order;
    struct Mark : CVNUndoRedoCommand {
        Mark(std::vector<int>& out, int id) : m_out(out), m_id(id) {}
        void Excute() override { m_out.push_back(m_id); }
        void UnExcute() override { m_out.push_back(-m_id); }
        std::vector<int>& m_out;
        int m_id;
    };
    Mark first(order, 1);
    Mark second(order, 2);
    combo.AddCommand(&first);
    combo.AddCommand(&second);
    combo.Excute();
    combo.UnExcute();
    EXPECT_EQ(order, (std::vector<int>{1, 2, -1, -2}));
}

TEST(CVNUndoRedo, DisabledReactorsStillEditAndMarkModified) {
    Fixture f;
    f.db.SetDisableReactor(true);
    f.db.SetModifiedFlag(0);
    f.db.BeginTransanction("删除");
    f.db.TransDeleteObject("project\\m_ModelTable\\0", 0, nullptr);
    f.db.Commit();
    EXPECT_TRUE(f.log->empty());
    EXPECT_EQ(f.db.GetModifiedFlag(), 1);
    EXPECT_EQ(ModelNames(f.db).size(), 2u);
}

TEST(CVNUndoRedo, PostProcessingModeRefusesChangesWhenAsked) {
    CapturingSink sink;
    Fixture f;
    auto* model = static_cast<CVNM_SynModel*>(f.Model(0));
    model->SetCalcMode(1);
    EXPECT_EQ(f.db.bContinueDispose(model, 0), 1);
    EXPECT_EQ(f.db.bContinueDispose(model, 1), 0);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning,
                              "现在处于后处理模式，无法修改数据，要修改数据请先切换数据模式"));
    EXPECT_EQ(f.db.bContinueDispose(std::vector<CVNMObject*>{nullptr, f.Model(1), model}, 1), 0);
    f.db.EnableCheckEffectResultHub(0);
    EXPECT_EQ(f.db.bContinueDispose(model, 1), 1);
}

}  // namespace
