#include "modelkeeper/core/CVNMObject.h"

#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/TestObjects.h"
#include "modelkeeper/core/CVNMTableObject.h"
#include "modelkeeper/core/CVNM_Block.h"
#include "modelkeeper/core/CVNM_BlockTable.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/tables/CVNM_Query.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/afx/CException.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"

namespace {

// Restores the class-wide archive switch after a test changed it.
struct PackageSwitch {
    explicit PackageSwitch(bool on) { CVNMObject::set_package_p1obj(on); }
    ~PackageSwitch() { CVNMObject::set_package_p1obj(true); }
};

TEST(CVNMObject, NewObjectState) {
    CVNMObject object;
    EXPECT_EQ(object.GetParent(), nullptr);
    EXPECT_EQ(object.GetP1Obj(), nullptr);
    EXPECT_TRUE(object.GetMgrName().IsEmpty());
    EXPECT_EQ(object.GetModifiedFlag(), 1);
    EXPECT_EQ(object.GetNeedSynchronizeFlag(), 0);
    EXPECT_EQ(object.id(), 0u);
    EXPECT_EQ(object.GetRuntimeClass()->m_lpszClassName, std::string("CVNMObject"));
}

TEST(CVNMObject, HeaderBytesWithAndWithoutInterchangeObject) {
    auto withP1 = [] {
        auto object = std::make_unique<CVNMObject>();
        auto* p1 = new TestP1Obj;
        p1->m_nValue = 42;
        object->SetP1Obj(p1);
        object->SetModifiedFlag(2);  // also sets the need-synchronise flag
        object->set_id(7);
        return object;
    };
    struct Case {
        const char* what;
        bool withP1Obj;
        bool switchOn;
        Bytes expected;
    };
    const Case cases[] = {
        {"new object, switch on", false, true, ByteBuilder().ObjectHeader(1, 0, 0)},
        {"interchange object, switch on", true, true,
         ByteBuilder().Int32(1).Text("NOTNULL").NewClass("TestP1Obj").Int32(1).Int32(42).Int32(2).Int32(1).Int32(7)},
        {"interchange object, switch off", true, false, ByteBuilder().ObjectHeader(2, 1, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PackageSwitch packageSwitch(c.switchOn);
        std::unique_ptr<CVNMObject> object = c.withP1Obj ? withP1() : std::make_unique<CVNMObject>();
        EXPECT_EQ(StoreBytes([&](CArchive& ar) { object->Serialize(ar); }), c.expected);

        CVNMObject read;
        EXPECT_EQ(LoadBytes(c.expected, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
        EXPECT_EQ(read.GetModifiedFlag(), object->GetModifiedFlag());
        EXPECT_EQ(read.GetNeedSynchronizeFlag(), object->GetNeedSynchronizeFlag());
        EXPECT_EQ(read.id(), object->id());
        const bool expectP1 = c.withP1Obj && c.switchOn;
        ASSERT_EQ(read.GetP1Obj() != nullptr, expectP1);
        if (expectP1) {
            ASSERT_TRUE(read.GetP1Obj()->IsKindOf(RUNTIME_CLASS(TestP1Obj)));
            EXPECT_EQ(static_cast<TestP1Obj*>(read.GetP1Obj())->m_nValue, 42);
        }
    }
}

TEST(CVNMObject, MarkerOtherThanNotnullMeansNoObjectFollows) {
    const Bytes bytes = ByteBuilder().Int32(1).Text("notnull").Int32(0).Int32(1).Int32(9);
    CVNMObject read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.GetP1Obj(), nullptr);
    EXPECT_EQ(read.GetModifiedFlag(), 0);
    EXPECT_EQ(read.id(), 9u);
}

TEST(CVNMObject, InterchangeSlotRejectsOtherClasses) {
    CVNM_Basic notAnInterchangeObject;
    const Bytes bytes = StoreBytes([&](CArchive& ar) {
        ar << 1 << CString("NOTNULL");
        ar.WriteObject(&notAnInterchangeObject);
        ar << 1 << 0 << 0u;
    });
    CVNMObject read;
    try {
        LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); });
        ADD_FAILURE() << "a model object was taken for an interchange object";
    } catch (CArchiveException* exception) {
        EXPECT_EQ(exception->m_cause, CArchiveException::badClass);
        exception->Delete();
    }
    EXPECT_EQ(read.GetP1Obj(), nullptr);
}

TEST(CVNMObject, ReadingAnInterchangeObjectReplacesTheOldOne) {
    CVNMObject source;
    source.SetP1Obj(new TestP1Obj);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
    CVNMObject read;
    read.SetP1Obj(new TestP1Obj);  // freed on reading, which the leak check of the sanitizer build sees
    LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_NE(read.GetP1Obj(), nullptr);
}

TEST(CVNP1Obj, PlainInterchangeObjectIsFourBytesAndNotCloned) {
    CVNP1Obj p1;
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { p1.Serialize(ar); }), ByteBuilder().Int32(1).bytes());
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { p1.SerializeCacheData(ar); }), ByteBuilder().Int32(1).bytes());
    EXPECT_EQ(p1.Clone(), nullptr);

    CVNMObject holder;
    holder.SetP1Obj(new CVNP1Obj);
    CVNMObject copy;
    copy.SetP1Obj(new TestP1Obj);
    copy.Copy(holder);
    EXPECT_EQ(copy.GetP1Obj(), nullptr);
}

TEST(CVNMObject, ChangeFlagsReachTheInterchangeObject) {
    CVNMObject object;
    auto* p1 = new TestP1Obj;
    object.SetP1Obj(p1);
    object.SetModifiedFlag(3);
    EXPECT_EQ(object.GetNeedSynchronizeFlag(), 1);
    EXPECT_EQ(p1->m_nFlag, 1);
    object.SetModifiedFlag(0);
    EXPECT_EQ(object.GetModifiedFlag(), 0);
    EXPECT_EQ(object.GetNeedSynchronizeFlag(), 1);  // clearing keeps it
    object.SetNeedSynchronizeFlag(5);
    EXPECT_EQ(p1->m_nFlag, 5);
    object.SetNeedSynchronizeFlag(0);
    EXPECT_EQ(p1->m_nFlag, 5);  // a zero is not passed on
}

TEST(CVNMObject, RelationNoticeReachesOnlyDependents) {
    TestEntry sender;
    TestEntry dependent;
    dependent.m_pDependsOn = &sender;
    auto* p1 = new TestP1Obj;
    dependent.SetP1Obj(p1);
    dependent.SetModifiedFlag(0);
    dependent.SetNeedSynchronizeFlag(0);
    TestEntry bystander;
    bystander.SetModifiedFlag(0);

    dependent.ReceiveRelationModifyFlag(&sender);
    bystander.ReceiveRelationModifyFlag(&sender);
    EXPECT_EQ(dependent.GetModifiedFlag(), 1);
    EXPECT_EQ(dependent.GetNeedSynchronizeFlag(), 1);
    EXPECT_EQ(p1->m_nFlag, 1);
    EXPECT_EQ(bystander.GetModifiedFlag(), 0);

    dependent.m_pDependsOn = &dependent;
    dependent.SetModifiedFlag(0);
    dependent.ReceiveRelationModifyFlag(&dependent);  // never from itself
    EXPECT_EQ(dependent.GetModifiedFlag(), 0);
}

TEST(CVNMObject, ChildrenAreNamedAndNotOwned) {
    CVNMObject parent;
    CVNMObject a;
    CVNMObject b;
    parent.AddChild("b", &b);
    parent.AddChild("a", &a);
    parent.AddChild("a", &b);  // replaces
    EXPECT_EQ(parent.GetChlid("a"), &b);
    EXPECT_EQ(a.GetParent(), nullptr);  // the child is not touched
    parent.RemoveChild("missing");
    EXPECT_EQ(parent.GetChlid("missing"), nullptr);
    std::map<CString, CVNMObject*> children{{"old", &a}};
    parent.GetChlid(children);
    EXPECT_EQ(children.size(), 2u);
    EXPECT_EQ(children.begin()->first, "a");  // ordered by key
    parent.RemoveChild("a");
    EXPECT_EQ(parent.GetChlid("a"), nullptr);
    parent.RemoveAllChild();
    parent.GetChlid(children);
    EXPECT_TRUE(children.empty());
}

TEST(CVNMObject, DataComparisonAndCopy) {
    CVNMObject a;
    CVNMObject b;
    a.SetMgrName("1");
    b.SetMgrName("2");
    EXPECT_TRUE(a.IsDataSame(&a));
    EXPECT_FALSE(a.IsDataSame(nullptr));
    EXPECT_FALSE(a.IsDataSame(&b));  // only the keys differ
    b.SetMgrName("1");
    EXPECT_TRUE(a.IsDataSame(&b));

    CVNM_Block x;
    CVNM_Block y;
    x.SetName("梁段A");
    y.SetName("梁段B");
    EXPECT_FALSE(x.IsDataSame(&y));  // the names differ through the m_Basic child
    y.SetName("梁段A");
    y.m_Block.m_SegmentList = {"S1"};
    EXPECT_TRUE(x.IsDataSame(&y));  // the definition is not compared

    CVNMObject parent;
    CVNMObject child;
    CVNMObject target;
    target.SetParent(&parent);
    target.SetMgrName("mine");
    target.AddChild("c", &child);
    CVNMObject source;
    source.SetMgrName("theirs");
    source.set_id(12);
    source.SetModifiedFlag(2);
    source.SetP1Obj(new TestP1Obj);
    target.Copy(source);
    EXPECT_EQ(target.id(), 12u);
    EXPECT_EQ(target.GetModifiedFlag(), 2);
    ASSERT_NE(target.GetP1Obj(), nullptr);
    EXPECT_NE(target.GetP1Obj(), source.GetP1Obj());  // a copy, not shared
    EXPECT_EQ(target.GetMgrName(), "mine");
    EXPECT_EQ(target.GetParent(), &parent);
    EXPECT_EQ(target.GetChlid("c"), &child);
    target.Copy(target);
    EXPECT_EQ(target.id(), 12u);
}

TEST(CVNMObject, CloneKeepsClassParentAndKey) {
    CVNM_BlockTable table;
    auto* block = new CVNM_Block;
    block->SetName("承台");
    block->set_id(5);
    table.push_back(block);
    std::unique_ptr<CVNMObject> clone(block->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->IsKindOf(RUNTIME_CLASS(CVNM_Block)));
    EXPECT_EQ(clone->GetName(), "承台");
    EXPECT_EQ(clone->id(), 5u);
    EXPECT_EQ(clone->GetParent(), &table);
    EXPECT_EQ(clone->GetMgrName(), "0");
    EXPECT_NE(static_cast<CVNM_Block*>(clone.get())->m_Basic.GetParent(), block);  // its own child
}

// A project tree: root "project", a model table, one model with its block table.
struct ProjectTree {
    ProjectTree() {
        root.SetMgrName("project");
        modelTable.SetParent(&root);
        modelTable.SetMgrName("m_ModelTable");
        root.AddChild("m_ModelTable", &modelTable);
        model = new CVNM_SynModel;
        model->SetName("主桥");
        modelTable.push_back(model);
        blockTable = new CVNM_BlockTable;
        blockTable->SetParent(model);
        blockTable->SetMgrName("m_BlockTable");
        model->AddChild("m_BlockTable", blockTable);
        block = new CVNM_Block;
        block->SetName("0#块");
        blockTable->push_back(block);
    }
    ~ProjectTree() {
        model->RemoveChild("m_BlockTable");
        delete blockTable;
    }

    // Walks the child maps from the root as the working database does.
    CVNMObject* Find(const CString& path) {
        int start = 0;
        CString first = path.Tokenize("\\", start);
        if (first != root.GetMgrName()) return nullptr;
        CVNMObject* object = &root;
        for (CString key = path.Tokenize("\\", start); object && !key.IsEmpty(); key = path.Tokenize("\\", start))
            object = object->GetChlid(key);
        return object;
    }

    CVNMObject root;
    CVNMTableObject modelTable;
    CVNM_SynModel* model = nullptr;
    CVNM_BlockTable* blockTable = nullptr;
    CVNM_Block* block = nullptr;
};

TEST(CVNMObject, PathsLeadBackThroughTheChildMaps) {
    ProjectTree tree;
    EXPECT_EQ(tree.root.GetPath(), "project");
    EXPECT_EQ(tree.block->GetPath(), "project\\m_ModelTable\\0\\m_BlockTable\\0");
    EXPECT_EQ(tree.block->m_Basic.GetPath(), "project\\m_ModelTable\\0\\m_BlockTable\\0\\m_Basic");
    for (CVNMObject* object : std::initializer_list<CVNMObject*>{&tree.root, &tree.modelTable, tree.model,
                                                                 tree.blockTable, tree.block, &tree.block->m_Basic})
        EXPECT_EQ(tree.Find(object->GetPath()), object) << object->GetPath();
    EXPECT_EQ(tree.Find("project\\m_ModelTable\\9"), nullptr);

    CVNMObject loose;
    loose.SetMgrName("alone");
    EXPECT_EQ(loose.GetPath(), "alone");
    CVNMObject unnamedParent;
    loose.SetParent(&unnamedParent);
    EXPECT_EQ(loose.GetPath(), "\\alone");
}

TEST(CVNMObject, GetModelWalksUpTheParentChain) {
    ProjectTree tree;
    EXPECT_EQ(tree.block->GetModel(), tree.model);
    EXPECT_EQ(tree.block->m_Basic.GetModel(), tree.model);
    EXPECT_EQ(tree.model->GetModel(), tree.model);
    EXPECT_EQ(tree.root.GetModel(), nullptr);
    // A block in a model learns its model and holder when it is inserted.
    EXPECT_EQ(tree.block->m_Block.GetModel(), tree.model);
    EXPECT_EQ(tree.block->m_Block.GetMBlock(), tree.block);
    EXPECT_EQ(tree.block->m_Block.m_strName, "0#块");
}

TEST(CVNMObject, QueriesReadTheShapeFoundModel) {
    // No shape-finding model is made once an error has been reported: the
    // errors of earlier tests in this process must not count.
    CapturingSink sink;
    ProjectTree tree;
    auto* query = new CVNM_Query;
    tree.blockTable->push_back(query);  // any table of the model will do
    EXPECT_EQ(query->GetModel(), tree.model);

    tree.model->ResetMainCableShapeFindingModel(true);
    CVNM_SynModel* shapeModel = tree.model->main_cable_shape_finding_model();
    ASSERT_NE(shapeModel, nullptr);
    EXPECT_EQ(shapeModel->GetName(), "主桥");
    EXPECT_EQ(query->GetModel(), tree.model);  // not yet succeeded
    tree.model->set_main_cable_shape_finding_status(1);
    EXPECT_EQ(query->GetModel(), shapeModel);
    EXPECT_EQ(tree.block->GetModel(), tree.model);  // other objects keep their model
    tree.model->ResetMainCableShapeFindingModel(false);
    EXPECT_EQ(tree.model->main_cable_shape_finding_model(), nullptr);
    EXPECT_EQ(query->GetModel(), tree.model);
}

TEST(CVNMObject, RelationNoticeGoesThroughTheModel) {
    ProjectTree tree;
    tree.model->SetModifiedFlag(0);
    tree.block->SendRelationModifyFlag();  // the model depends on its own objects
    EXPECT_EQ(tree.model->GetModifiedFlag(), 1);
    CVNMObject loose;
    loose.SendRelationModifyFlag();  // no model: nothing happens
}

TEST(CVNMObject, BoundingBoxStartsEmpty) {
    CVNMObject object;
    EXPECT_TRUE(object.GetBoundingBox().IsEmpty());
    TestEntry entry;
    entry.m_x = 3;
    entry.m_y = -2;
    const CVnBoundingBox2D box = entry.GetBoundingBox();
    EXPECT_EQ(box.GetMinPoint(), CDblPoint(3, -2));
}

TEST(VnModelPreprocessingOptions, SetSwitchesAllAtOnce) {
    VnModelPreprocessingOptions options;
    const auto all = [](const VnModelPreprocessingOptions& o, bool on) {
        return o.m_bReinstallAll == on && o.m_bInstallSteel == on && o.m_bInstallTendon == on && o.m_bOption4 == on &&
               o.m_bValidSection == on && o.m_bSectionMesh == on && o.m_bStirrupRegionMesh == on &&
               o.m_bValidSectionProperty == on;
    };
    EXPECT_TRUE(all(options, false));
    options.Set(true);
    EXPECT_TRUE(all(options, true));
    const VnModelPreprocessingOptions copy = options;
    EXPECT_TRUE(all(copy, true));
    options.Set(false);
    EXPECT_TRUE(all(options, false));
}

}  // namespace
