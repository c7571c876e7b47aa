#include "resulthub/records/containers/DataBlock.h"

#include "resulthub/vnresulthub/CVnResultHub.h"

DataBlock::~DataBlock() = default;

bool DataBlock::OnPreDelete(CVnResultHub* resultHub, int) { return resultHub ? resultHub->RemoveBuffer(this) : false; }

void DataBlock::Print(const std::vector<int>&) const {}

void DataBlock::Print() const {}

void DataBlock::PrintSteps(std::vector<PrintStep>& steps) const {
    steps.push_back([this] { Print(); });
}

bool DataBlock::IsDataValid() const { return true; }

void DataBlock::OnDraw(const CString&) {}
