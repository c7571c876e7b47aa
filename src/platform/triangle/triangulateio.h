#pragma once

// The triangulator's input and output record. Every list is allocated with
// malloc and released with free by whoever owns the record; the triangulator
// fills the output lists that it finds null. Points, segments and triangles
// are numbered from 1.

struct triangulateio
{
    double* pointlist = nullptr;           // two coordinates per point
    double* pointattributelist = nullptr;  // numberofpointattributes per point
    int* pointmarkerlist = nullptr;        // one marker per point
    int numberofpoints = 0;
    int numberofpointattributes = 0;

    int* trianglelist = nullptr;           // numberofcorners per triangle, counter-clockwise
    double* triangleattributelist = nullptr;
    double* trianglearealist = nullptr;
    int* neighborlist = nullptr;
    int numberoftriangles = 0;
    int numberofcorners = 0;
    int numberoftriangleattributes = 0;

    int* segmentlist = nullptr;            // two end points per segment
    int* segmentmarkerlist = nullptr;
    int numberofsegments = 0;

    double* holelist = nullptr;            // one point inside each hole
    int numberofholes = 0;

    double* regionlist = nullptr;
    int numberofregions = 0;

    int* edgelist = nullptr;
    int* edgemarkerlist = nullptr;
    double* normlist = nullptr;
    int numberofedges = 0;
};
