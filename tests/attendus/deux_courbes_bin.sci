function _d=%foncnum_lire()
  try
    _dossier=get_absolute_file_path("runge.sci");
    _dossier=part(_dossier,1:max(strindex(_dossier,["/","\"])));
  catch
    _dossier="";
    [_u,_t,_n]=file();
    _n=_n(:)';
    for _c=_n($:-1:1)
      _p=strindex(_c,["/","\"]);
      if _p<>[] then
        [_fd,_e]=mopen(part(_c,1:max(_p))+"runge.bin","rb");
        if _e==0 then
          mclose(_fd);
          _dossier=part(_c,1:max(_p));
          break;
        end
      end
    end
  end
  _chemin=_dossier+"runge.bin";
  [_fd,_e]=mopen(_chemin,"rb");
  if _e<>0 then
    error("foncnum : données introuvables : "+_chemin);
  end
  _x1=mget(3,"dl",_fd);
  _y1=mget(3,"dl",_fd);
  _x2=mget(4,"dl",_fd);
  _y2=mget(4,"dl",_fd);
  _marque=mget(45,"uc",_fd);
  _i=fileinfo(_chemin);
  if _i(1)<>157 | or(_marque<>[ 161 188 39 54 161 188 39 54 X X X X X X X X X X X X X X X X 114 117 110 103 101 46 115 99 105 9 0 0 0 102 111 110 99 110 117 109 49 ]) then
    mclose(_fd);
    error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
  end
  try
    mseek(0,_fd);
    _n=sum(mgeti(28,"uil",_fd),"native");
    _s=[_n _n];
  catch
    _s=[];
  end
  mclose(_fd);
  if or(_s<>[uint32(908573857) uint32(908573857)]) then
    error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
  end
  _d=list(_x1,_y1,_x2,_y2);
endfunction
function _s=%foncnum_figure(_d)
  if getscilabmode()<>"NWNI" then
    scf();
    gcf().anti_aliasing="4x";
    _a=gca();
    try
      _x=_d(1);
      _y=_d(2);
      _m=~isinf(_x)&~isinf(_y)&_y>0;
      if or(_m) then
        plot2d(_x(_m),_y(_m),logflag="nl");
      else
        plot2d(%nan,%nan,logflag="nl");
      end
      _h(1)=gce().children(1);
      _h(1).foreground=color(31,119,180);
      _h(1).thickness=2;
      _x=_d(3);
      _y=_d(4);
      _m=~isinf(_x)&~isinf(_y)&_y>0;
      if or(_m) then
        plot2d(_x(_m),_y(_m),logflag="nl");
      else
        plot2d(%nan,%nan,logflag="nl");
      end
      _h(2)=gce().children(1);
      _h(2).foreground=color(255,127,14);
      _h(2).line_mode="off";
      _h(2).mark_mode="on";
      _h(2).mark_style=9;
      _h(2).mark_foreground=_h(2).foreground;
      _l=emptystr(2,1);
      _t="1/(1+25x²)";
      _l(1)=_t;
      _t="nœuds";
      _l(2)=_t;
      legend(_h,_l,"in_lower_right");
      _t="Phénomène de Runge";
      _a.title.text=_t;
      _t="x";
      _a.x_label.text=_t;
      _t="y = f(x)";
      _a.y_label.text=_t;
      _a.data_bounds=[-1,0.001;1,2];
      _a.tight_limits="on";
    catch
      warning("foncnum : la figure n''a pas pu être dessinée : "+lasterror());
    end
  end
  _s=list(struct("x",_d(1),"y",_d(2)),struct("x",_d(3),"y",_d(4)));
endfunction
try
  %foncnum_d=%foncnum_lire();
  clear f n3;
  %foncnum_d=%foncnum_figure(%foncnum_d);
catch
  clear %foncnum_lire %foncnum_figure %foncnum_d;
  error(lasterror());
end
[f,n3]=%foncnum_d(:);
clear %foncnum_lire %foncnum_figure %foncnum_d;
